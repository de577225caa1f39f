#pragma once

#include <vector>

#include "engine/feature/particles/particle_emitter.h"

namespace KyC {

// However many particles scripts ask for, no more than these live at once.
inline constexpr int kMaxParticlesPerEmitter = 100'000;
inline constexpr int kMaxParticlesPerGeometry = 100'000;
inline constexpr int kMaxParticlesInScene = 250'000;
inline constexpr float kMaxEmitPerSecond = 100'000;

// The living particles of one emitter. A copy starts with none, as a new effect does.
// NOLINTNEXTLINE(cppcoreguidelines-special-member-functions): its operator= takes a copy or a move
class KyParticleCloud {
 public:
  explicit KyParticleCloud(unsigned seed = 1) : random_(seed), seed_(seed) {}
  KyParticleCloud(const KyParticleCloud& other) : KyParticleCloud(other.seed_) {}
  KyParticleCloud(KyParticleCloud&& other) noexcept;
  KyParticleCloud& operator=(KyParticleCloud other) noexcept;
  ~KyParticleCloud();

  // Lets the time of play pass from `from` to `to` seconds. At most `room` more particles are born.
  void Step(const KyParticleEmitter& emitter, double from, double to, int room);
  // Moves every particle by that many metres.
  void Shift(const glm::vec3& metres);

  const std::vector<KyParticle>& GetParticles() const { return particles_; }
  // The particles of all clouds in the process, which the scene's bound holds.
  static int CountInScene();

 private:
  void Live(const KyParticleEmitter& emitter, float seconds);
  void Emit(const KyParticleEmitter& emitter, int count);

  std::vector<KyParticle> particles_;
  KyParticleRandom random_;
  unsigned seed_;
  double owed_ = 0;  // a share of a particle, due to be born
  bool started_ = false;
};

}  // namespace KyC
