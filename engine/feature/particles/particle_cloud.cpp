/*
 * Bears, ages and removes the particles of one emitter, and keeps count of those in the whole
 * process. Step cuts the time into short steps; in each, Live lets the particles age and drops the
 * dead before Emit adds new ones. Whatever adds or drops particles must also change `living`, or
 * the scene's bound would drift.
 */
#include "engine/feature/particles/particle_cloud.h"

#include <algorithm>
#include <cmath>

namespace KyC {
namespace {

// Longer steps are cut into these, so that fast particles keep their paths.
constexpr double kLongestStep = 1.0 / 30;
// What a page misses while it is hidden is not made up.
constexpr double kLongestPause = 1;

// The sum of the sizes of all clouds. It has no lock, so clouds must not be changed from several
// threads at once.
int living = 0;

}  // namespace

KyParticleCloud::KyParticleCloud(KyParticleCloud&& other) noexcept
    : particles_(std::move(other.particles_)),
      random_(other.random_),
      seed_(other.seed_),
      owed_(other.owed_),
      started_(other.started_) {
  // The particles stay counted under their new owner, so the old one must be empty when its
  // destructor subtracts.
  other.particles_.clear();
}

// After the swaps `other` holds the former particles, and its destructor takes them off the count.
KyParticleCloud& KyParticleCloud::operator=(KyParticleCloud other) noexcept {
  std::swap(particles_, other.particles_);
  std::swap(random_, other.random_);
  std::swap(seed_, other.seed_);
  std::swap(owed_, other.owed_);
  std::swap(started_, other.started_);
  return *this;
}

KyParticleCloud::~KyParticleCloud() { living -= static_cast<int>(particles_.size()); }

int KyParticleCloud::CountInScene() { return living; }

void KyParticleCloud::Step(const KyParticleEmitter& emitter, double from, double to, int room) {
  const double span = std::min(to - from, kLongestPause);
  // Written this way round so that a NaN span returns too.
  if (!(span > 0)) return;
  // A span of 0.05 s gives two steps of 0.025 s.
  const int steps = static_cast<int>(std::ceil(span / kLongestStep));
  const double step = span / steps;
  const float emitPerSecond = std::clamp(emitter.GetEmitPerSec(), 0.0f, kMaxEmitPerSecond);
  const int most = std::clamp(emitter.GetMaxCount(), 0, kMaxParticlesPerEmitter);
  for (int i = 0; i < steps; ++i) {
    // The dead go first, so their room is free for births in the same step.
    Live(emitter, static_cast<float>(step));
    const double time = from + i * step;
    if (!emitter.IsEmittingAt(time)) continue;
    int due = 0;
    if (!std::exchange(started_, true)) due += std::max(emitter.GetInitCount(), 0);
    // Fractions are carried over: at 50 a second and steps of 0.025 s, 1.25 are owed, so one is
    // born and 0.25 waits.
    owed_ += emitPerSecond * step;
    const double whole = std::floor(owed_);
    owed_ -= whole;
    due = static_cast<int>(std::min<double>(due + whole, kMaxParticlesPerEmitter));
    const int free =
        std::min({most - static_cast<int>(particles_.size()), room, kMaxParticlesInScene - living});
    // Births for which there is no room are dropped, not owed. A bound already exceeded makes
    // `free` negative, which must count as 0.
    const int born = std::clamp(due, 0, std::max(free, 0));
    Emit(emitter, born);
    room -= born;
  }
}

void KyParticleCloud::Shift(const glm::vec3& metres) {
  for (KyParticle& particle : particles_) {
    particle.position += metres;
    // The birthplace moves along because the path effector computes its spiral from it.
    particle.birthPlace += metres;
  }
}

void KyParticleCloud::Live(const KyParticleEmitter& emitter, float seconds) {
  const size_t before = particles_.size();
  for (KyParticle& particle : particles_) emitter.UpdateParticle(particle, seconds);
  // The negated test also removes a particle whose age or life is NaN.
  std::erase_if(particles_, [](const KyParticle& particle) { return !(particle.age < particle.life); });
  living -= static_cast<int>(before - particles_.size());
}

void KyParticleCloud::Emit(const KyParticleEmitter& emitter, int count) {
  for (int i = 0; i < count; ++i) emitter.InitParticle(particles_.emplace_back(), random_);
  living += count;
}

}  // namespace KyC
