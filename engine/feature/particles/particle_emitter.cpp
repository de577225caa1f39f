/*
 * Gives a particle its state at birth, moves it on through each step of time, and keeps an
 * emitter's table of colours and list of effectors. InitParticle asks the virtual GetRandPos for a
 * place, stretches and turns it, and draws the remaining values from the settings; UpdateParticle
 * then works on what it wrote. The wider shapes add an offset to the place that a simpler shape
 * gives. Edits of the table and the list report through Changed, while a refused index leaves
 * without it.
 */
#include "engine/feature/particles/particle_emitter.h"

#include <glm/common.hpp>
#include <glm/gtx/euler_angles.hpp>
#include <glm/trigonometric.hpp>

#include <algorithm>

#include "engine/common/index.h"

namespace KyC {
namespace {

constexpr float kFullTurn = 360;

}  // namespace

KyParticleEmitter::KyParticleEmitter() : material_(KyPart<KyFXMaterial>::Fresh()) {}

KyFXMaterial* KyParticleEmitter::GetMaterial() const {
  if (!material_) material_ = KyPart<KyFXMaterial>::Fresh();
  return Lend(material_);
}

std::unique_ptr<KyParticleEmitter> KyParticleEmitter::Create(Type type) {
  return CreateKind<KyPointParticleEmitter, KyRectParticleEmitter, KyBoxParticleEmitter,
                    KyRingParticleEmitter, KySphereParticleEmitter>(type);
}

std::unique_ptr<KyParticleEmitter> KyParticleEmitter::CopyEmitter(const KyParticleEmitter* emitter) {
  return emitter ? emitter->Clone() : nullptr;
}

bool KyParticleEmitter::CopyEmitter(const KyParticleEmitter* source, KyParticleEmitter* target) {
  if (!source || !target) return false;
  if (source != target) {
    AssignKind<KySphereParticleEmitter, KyRingParticleEmitter, KyBoxParticleEmitter, KyRectParticleEmitter,
               KyPointParticleEmitter>(*source, *target);
  }
  return true;
}

void KyParticleEmitter::InitParticle(KyParticle& particle, KyParticleRandom& random) const {
  const glm::mat3 turn = EmitTurn();
  const glm::vec3 scale(emitScale_.x, emitScale_.y, emitScale_.z);
  // Stretched and turned by the emitter's scale and rotation, about the middle of the region.
  const auto emitted = [&](glm::vec3 local) { return turn * (local * scale); };
  // The age is not set below, so a particle used again starts its new life from this reset.
  particle = {};
  particle.position = particle.birthPlace = emitted(GetRandPos(random));
  // The launch is stretched and turned as the place is: with a scale of (2, 1, 1), a level heading
  // of 45 degrees goes from (0.71, 0.71, 0) to (1.41, 0.71, 0), about 27 degrees. Dividing by the
  // length below keeps the scale out of the speed.
  const glm::vec3 direction = emitted(KyParticleDirection(random.Around(angleXZFix_, angleXZRnd_),
                                                          random.Around(angleXYFix_, angleXYRnd_))) -
                              emitted(glm::vec3(0));
  const float length = glm::length(direction);
  // A scale of 0 along the launch leaves no direction to normalise, so the particle goes straight
  // up instead of dividing by zero.
  const glm::vec3 way = length > 0 ? direction / length : glm::vec3(0, 0, 1);
  particle.velocity = way * random.Around(velFix_, velRnd_);
  particle.acceleration = way * random.Around(accFix_, accRnd_);
  // Where Rnd is larger than Fix a draw can fall below zero, and is held at 0.
  particle.size = particle.birthSize = glm::max(
      glm::vec2(random.Around(sizeFixX_, sizeRndX_), random.Around(sizeFixY_, sizeRndY_)), glm::vec2(0));
  particle.rotation = random.Around(rotFix_, rotRnd_);
  particle.rotationSpeed = random.Around(rotVelFix_, rotVelRnd_);
  particle.life = std::max(random.Around(lifeFix_, lifeRnd_), 0.0f);
  particle.color = particle.birthColor = BirthColor(random);
}

void KyParticleEmitter::UpdateParticle(KyParticle& particle, float seconds) const {
  particle.age += seconds;
  // The velocity changes first and the place uses the new one, so the path depends on the step:
  // from rest, gravity 10 over 0.1 seconds gives 1 downward and a fall of 0.1.
  particle.velocity += (particle.acceleration - glm::vec3(0, 0, gravityAcc_)) * seconds;
  particle.position += particle.velocity * seconds;
  particle.rotation += particle.rotationSpeed * seconds;
  // Effectors see the particle already moved, and each sees what those before it did, so their
  // order in the list matters.
  for (const KyPart<KyParticleEffector>& effector : effectors_.Items()) effector->Apply(particle, seconds);
}

bool KyParticleEmitter::IsEmittingAt(double seconds) const {
  return seconds >= startEmitTime_ && (endEmitTime_ <= startEmitTime_ || seconds < endEmitTime_);
}

// Leaves out the test of the start: for 2 to 5 seconds, time 1 is not emitting yet but answers
// true here, and time 5 answers false in both.
bool KyParticleEmitter::WillEmitAfter(double seconds) const {
  return endEmitTime_ <= startEmitTime_ || seconds < endEmitTime_;
}

KyColor3 KyParticleEmitter::BirthColor(KyParticleRandom& random) const {
  if (useRndColorTable_ && !rndColorTable_.empty()) {
    // With 4 colours a share of 0.6 gives 2.4, hence index 2; a share of 1 would give 4, one past
    // the end, which the min below brings back to 3.
    const auto index = static_cast<size_t>(random.Share() * static_cast<float>(rndColorTable_.size()));
    return rndColorTable_[std::min(index, rndColorTable_.size() - 1)];
  }
  return rndColorPart_ ? Blend(colorRndStart_, colorRndEnd_, random.Share()) : colorRndStart_;
}

glm::mat3 KyParticleEmitter::EmitTurn() const {
  // The product applies its right-hand turn first: about east, then north, then up. With (90, 0,
  // 90), a vector pointing up goes to south and then to east.
  return glm::mat3(glm::eulerAngleZYX(glm::radians(static_cast<float>(emitRotation_.z)),
                                      glm::radians(static_cast<float>(emitRotation_.y)),
                                      glm::radians(static_cast<float>(emitRotation_.x))));
}

void KyParticleEmitter::AddToRndColorTable(const KyColor3& color) {
  rndColorTable_.push_back(color);
  Changed();
}

void KyParticleEmitter::InsertAtRndColorTable(int index, const KyColor3& color) {
  // One more than the size, so that an index equal to the count appends.
  if (!IsIndexIn(index, rndColorTable_.size() + 1)) return;
  rndColorTable_.insert(rndColorTable_.begin() + index, color);
  Changed();
}

void KyParticleEmitter::RemoveAtRndColorTable(int index) {
  if (!IsIndexIn(index, rndColorTable_.size())) return;
  rndColorTable_.erase(rndColorTable_.begin() + index);
  Changed();
}

std::optional<KyColor3> KyParticleEmitter::GetAtRndColorTable(int index) const {
  if (!IsIndexIn(index, rndColorTable_.size())) return std::nullopt;
  return rndColorTable_[static_cast<size_t>(index)];
}

void KyParticleEmitter::ClearRndColorTable() {
  if (rndColorTable_.empty()) return;
  rndColorTable_.clear();
  Changed();
}

void KyParticleEmitter::AddEffectorCopy(const KyParticleEffector& effector) {
  InsertEffectorCopyAt(GetEffectorCount(), effector);
}

void KyParticleEmitter::InsertEffectorCopyAt(int index, const KyParticleEffector& effector) {
  auto& items = effectors_.Items();
  if (!IsIndexIn(index, items.size() + 1)) return;
  items.insert(items.begin() + index, KyPart<KyParticleEffector>::CopyOf(&effector));
  Changed();
}

void KyParticleEmitter::RemoveEffectorByName(const KyString& name) {
  RemoveEffectorAt(effectors_.IndexOf(name));
}

void KyParticleEmitter::RemoveEffectorAt(int index) {
  auto& items = effectors_.Items();
  if (!IsIndexIn(index, items.size())) return;
  items.erase(items.begin() + index);
  Changed();
}

void KyParticleEmitter::RemoveAllEffectors() {
  if (effectors_.Items().empty()) return;
  effectors_.Items().clear();
  Changed();
}

KyParticleEffector* KyParticleEmitter::GetEffectorAt(int index) const {
  const auto& items = effectors_.Items();
  return IsIndexIn(index, items.size()) ? Lend(items[static_cast<size_t>(index)]) : nullptr;
}

KyParticleEffector* KyParticleEmitter::GetEffectorByName(const KyString& name) const {
  return GetEffectorAt(effectors_.IndexOf(name));
}

glm::vec3 KyPointParticleEmitter::GetRandPos(KyParticleRandom&) const {
  return {position_.x, position_.y, position_.z};
}

glm::vec3 KyRectParticleEmitter::GetRandPos(KyParticleRandom& random) const {
  return KyPointParticleEmitter::GetRandPos(random) +
         glm::vec3(GetLength() * (random.Share() - 0.5f), GetWidth() * (random.Share() - 0.5f), 0);
}

glm::vec3 KyBoxParticleEmitter::GetRandPos(KyParticleRandom& random) const {
  return KyRectParticleEmitter::GetRandPos(random) + glm::vec3(0, 0, height_ * (random.Share() - 0.5f));
}

float KyRingParticleEmitter::RandomRadius(KyParticleRandom& random) const {
  const float inner = std::abs(innerRadius_);
  const float outer = std::abs(outerRadius_);
  // Mixing the squares makes the area uniform: for radii 0 and 2, a share of 0.25 gives 1, and the
  // disc within 1 holds a quarter of the area.
  return std::sqrt(glm::mix(inner * inner, outer * outer, random.Share()));
}

float KyRingParticleEmitter::RandomAngle(KyParticleRandom& random) const {
  // More than a full turn would cover some headings twice as often, so 0 to 540 becomes 0 to 360.
  // An end below the start sweeps clockwise: 90 to 0 gives a sweep of -90.
  const float sweep = std::clamp(endAngle_ - startAngle_, -kFullTurn, kFullTurn);
  return startAngle_ + sweep * random.Share();
}

glm::vec3 KyRingParticleEmitter::GetRandPos(KyParticleRandom& random) const {
  const float radius = RandomRadius(random);
  return KyPointParticleEmitter::GetRandPos(random) + radius * KyParticleDirection(RandomAngle(random), 0);
}

glm::vec3 KySphereParticleEmitter::GetRandPos(KyParticleRandom& random) const {
  // As many places at each distance as the volume there has.
  const float inner = std::abs(GetInnerRadius());
  const float outer = std::abs(GetOuterRadius());
  const float radius = std::cbrt(glm::mix(inner * inner * inner, outer * outer * outer, random.Share()));
  // The ring's two angles cut a wedge out of the shell, whatever the elevation. For that, a share
  // of 0.75 gives asin(0.5), 30 degrees, above which lies a quarter of a sphere's surface.
  const float heading = RandomAngle(random);
  // Uniform over the sphere: the sine of the elevation is uniform.
  const float elevation = glm::degrees(std::asin(2 * random.Share() - 1));
  // NOLINTNEXTLINE(bugprone-parent-virtual-call): the shell's radius takes the place of the ring's
  return KyPointParticleEmitter::GetRandPos(random) + radius * KyParticleDirection(heading, elevation);
}

}  // namespace KyC
