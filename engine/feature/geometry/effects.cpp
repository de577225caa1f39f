/*
 * Moves the particles of effects and places the drops of fountains. KyGeoFX keeps one cloud for
 * each emitter at the same index, and the insert and remove hooks shift the clouds along with the
 * emitter list. Each advance of the play time calls Simulate, which steps the clouds from
 * simulatedTo_ to the new time. A fountain keeps no such state and works its drops out from the
 * play time alone.
 */
#include "engine/feature/geometry/effects.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>
#include <glm/trigonometric.hpp>

#include <algorithm>
#include <numeric>

#include "engine/common/index.h"
#include "engine/common/sphere_math.h"

namespace KyC {
namespace {

constexpr double kGravity = 9.81;  // metres a second squared
constexpr int kMaxFountainSteps = 16;
constexpr int kMaxFountainRays = 256;
constexpr float kUprightDegrees = 85;

// Metres east, north and up at `to` from `from`.
glm::vec3 LocalMove(const KyPoint3d& from, const KyPoint3d& to) {
  // The directions are those at `to`, where the geometry now stands.
  const KyLocalFrame frame = KyMath::FrameAt(to.x, to.y);
  const KyVec3d move = KyMath::ToWorld(to) - KyMath::ToWorld(from);
  return {glm::dot(move, frame.east), glm::dot(move, frame.north), glm::dot(move, frame.up)};
}

std::unique_ptr<KyParticleEmitter> MakeSparks() {
  auto sparks = std::make_unique<KyPointParticleEmitter>();
  sparks->SetName("sparks");
  sparks->SetVelFix(7);
  sparks->SetVelRnd(3);
  sparks->SetAngleXYFix(65);
  sparks->SetAngleXYRnd(25);
  sparks->SetLifeFix(0.8f);
  sparks->SetLifeRnd(0.4f);
  sparks->SetSizeFix(0.12f, 0.12f);
  sparks->SetSizeRnd(0.04f, 0.04f);
  sparks->SetGravityAcc(9.81f);
  sparks->SetEmitPerSec(150);
  sparks->SetMaxCount(400);
  sparks->SetLumAdded(true);
  sparks->SetRndColorPart(true);
  sparks->SetColorRndStart({1, 0.95f, 0.6f, 1});
  sparks->SetColorRndEnd({1, 0.6f, 0.15f, 1});
  KyColorParticleEffector cooling;
  cooling.SetColorChanged(0.9f, 0.2f, 0, 0);
  sparks->AddEffectorCopy(cooling);
  KyDeflectorPlaneParticleEffector ground;
  sparks->AddEffectorCopy(ground);
  return sparks;
}

}  // namespace

bool KyGeoFX::IsUnderWay() const {
  if (!IsPlaying()) return false;
  // A play time before simulatedTo_ means a restart that Simulate has yet to carry out, so old
  // particles may still need clearing.
  if (GetPlayTime() < simulatedTo_ || GetParticleCount() > 0) return true;
  const auto& emitters = GetEmitterList().Items();
  return std::any_of(emitters.begin(), emitters.end(),
                     [&](const auto& emitter) { return emitter->WillEmitAfter(GetPlayTime()); });
}

bool KyGeoFX::AdvancePlayTime(double seconds) {
  if (!KyGeometry::AdvancePlayTime(seconds)) return false;
  Simulate(GetPlayTime());
  return true;
}

int KyGeoFX::GetParticleCount() const {
  return std::accumulate(clouds_.begin(), clouds_.end(), 0, [](int sum, const KyParticleCloud& cloud) {
    return sum + static_cast<int>(cloud.GetParticles().size());
  });
}

void KyGeoFX::OnEmitterInserted(size_t index) {
  // Clouds are made only when Simulate runs, so there may be fewer than emitters. With none yet,
  // inserting at 1 does nothing here, and Simulate adds the missing ones at the end.
  if (index <= clouds_.size()) clouds_.emplace(clouds_.begin() + static_cast<std::ptrdiff_t>(index));
}

void KyGeoFX::OnEmitterRemoved(size_t index) {
  if (index < clouds_.size()) clouds_.erase(clouds_.begin() + static_cast<std::ptrdiff_t>(index));
}

void KyGeoFX::Simulate(double to) {
  // Played again from the start.
  if (to < simulatedTo_) {
    clouds_.clear();
    simulatedTo_ = 0;
  }
  const auto& emitters = GetEmitterList().Items();
  for (size_t i = clouds_.size(); i < emitters.size(); ++i)
    clouds_.emplace_back(static_cast<unsigned>(i + 1));
  // Before the steps, so that particles emitted in this one are not shifted by a move made before
  // them.
  KeepInPlace();
  int room = kMaxParticlesPerGeometry - GetParticleCount();
  for (size_t i = 0; i < emitters.size(); ++i) {
    const int before = static_cast<int>(clouds_[i].GetParticles().size());
    // The limit is for the cloud as a whole, hence `before` is added. With room for 100 and a
    // cloud of 30 the limit is 130; if it ends with 50, room for 80 is left to the next.
    clouds_[i].Step(*emitters[i].get(), simulatedTo_, to, room + before);
    room -= static_cast<int>(clouds_[i].GetParticles().size()) - before;
  }
  simulatedTo_ = to;
}

void KyGeoFX::KeepInPlace() {
  const KyPoint3d& position = GetPosition();
  if (position == lastPosition_) return;
  // Particles are placed relative to the geometry. If it moves 3 m east, independent ones shift 3
  // m west and so stay where they were in the world.
  const glm::vec3 back = -LocalMove(lastPosition_, position);
  lastPosition_ = position;
  const auto& emitters = GetEmitterList().Items();
  // Moving to or from a place that is nowhere gives no usable distance. The position is noted
  // first, so the next move starts from the new one.
  if (!std::isfinite(glm::length(back))) return;
  for (size_t i = 0; i < clouds_.size(); ++i) {
    // Needs an emitter for every cloud, which is why OnEmitterRemoved has to erase the matching
    // one.
    if (emitters[i]->IsParticleIndepend()) clouds_[i].Shift(back);
  }
}

void KyGeoFXParticle::AddEmitterCopy(const KyParticleEmitter& emitter) {
  InsertEmitterCopyAt(GetEmitterCount(), emitter);
}

void KyGeoFXParticle::InsertEmitterCopyAt(int index, const KyParticleEmitter& emitter) {
  auto& items = emitters_.Items();
  // One more than the size, since inserting at the end is allowed: with two emitters, 2 appends
  // and 3 is ignored.
  if (!IsIndexIn(index, items.size() + 1)) return;
  items.insert(items.begin() + index, KyPart<KyParticleEmitter>::CopyOf(&emitter));
  OnEmitterInserted(static_cast<size_t>(index));
  Changed();
}

void KyGeoFXParticle::RemoveEmitterByName(const KyString& name) { RemoveEmitterAt(emitters_.IndexOf(name)); }

void KyGeoFXParticle::RemoveEmitterAt(int index) {
  auto& items = emitters_.Items();
  if (!IsIndexIn(index, items.size())) return;
  items.erase(items.begin() + index);
  OnEmitterRemoved(static_cast<size_t>(index));
  Changed();
}

// Goes through RemoveEmitterAt, so that each removal also takes its cloud away.
void KyGeoFXParticle::RemoveAllEmitter() {
  while (GetEmitterCount() > 0) RemoveEmitterAt(GetEmitterCount() - 1);
}

KyParticleEmitter* KyGeoFXParticle::GetEmitterAt(int index) const {
  const auto& items = emitters_.Items();
  return IsIndexIn(index, items.size()) ? Lend(items[static_cast<size_t>(index)]) : nullptr;
}

KyParticleEmitter* KyGeoFXParticle::GetEmitterByName(const KyString& name) const {
  return GetEmitterAt(emitters_.IndexOf(name));
}

const KyPartList<KyParticleEmitter>& KyGeoFXSpark::GetEmitterList() const {
  // Built on the first call and shared by all sparks; the particles are kept apart in each
  // geometry's own clouds.
  static const KyPartList<KyParticleEmitter> sparks = [] {
    KyPartList<KyParticleEmitter> list;
    list.Items().emplace_back(MakeSparks());
    return list;
  }();
  return sparks;
}

std::vector<glm::vec3> KyGeoFountain::GetDropPlaces() const {
  const int steps = std::clamp(steps_, 0, kMaxFountainSteps);
  const int rays = std::clamp(raysPerStep_, 0, kMaxFountainRays);
  // Keeps the total within kMaxDrops: 4 steps of 10 rays leave each ray a fortieth of it, rounded
  // down. No steps or no rays means no drops and avoids dividing by 0.
  const int drops = std::clamp(dropsPerRay_, 0, steps * rays > 0 ? kMaxDrops / (steps * rays) : 0);
  // A factor that is not finite counts as 1, and the lower bound keeps gravity above 0, as the
  // flight time is divided by it.
  const double gravity = kGravity * std::max(std::isfinite(accFactor_) ? accFactor_ : 1.0f, 0.01f);
  const float deepest =
      std::clamp(std::isfinite(angleOfDeepestStep_) ? angleOfDeepestStep_ : 45.0f, 0.0f, kUprightDegrees);
  std::vector<glm::vec3> places;
  places.reserve(static_cast<size_t>(steps) * rays * drops);
  for (int step = 0; step < steps; ++step) {
    // Four steps from 45 degrees rise at 45, 58.3, 71.7 and 85. A single step takes the deepest
    // angle.
    const float rise = steps > 1 ? static_cast<float>(step) / static_cast<float>(steps - 1) : 0;
    const double elevation = glm::radians(glm::mix(deepest, kUprightDegrees, rise));
    const double speed = 5 + 2.5 * step;  // metres a second
    // The first step is the outermost and slowest: of four, the nozzles stand 1.8, 1.2, 0.6 and 0
    // m from the middle.
    const double nozzle = 0.6 * (steps - 1 - step);
    // The time until a drop is back at the height of its nozzle: at 5 m/s, 45 degrees and plain
    // gravity 2 * 5 * 0.707 / 9.81, about 0.72 s.
    const double flight = 2 * speed * std::sin(elevation) / gravity;
    for (int ray = 0; ray < rays; ++ray) {
      // The steps' rays are staggered, so that they do not hide one another.
      const double heading = glm::two_pi<double>() * (ray + 0.5 * step) / rays;
      const KyVec3d out(std::cos(heading), std::sin(heading), 0);
      for (int drop = 0; drop < drops; ++drop) {
        // Spreads the drops evenly over the flight and starts each again when it lands. With a
        // flight of 0.72 s and four drops, the ages at 0.3 s are 0.3, 0.48, 0.66 and 0.12.
        const double age = std::fmod(GetPlayTime() + flight * drop / drops, flight);
        const KyVec3d place = out * (nozzle + speed * std::cos(elevation) * age) +
                              KyVec3d(0, 0, speed * std::sin(elevation) * age - gravity * age * age / 2);
        places.emplace_back(place);
      }
    }
  }
  return places;
}

}  // namespace KyC
