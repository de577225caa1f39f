/*
 * Holds what the effectors do to a particle. Apply works out the window in seconds and how far the
 * particle is through it, then hands over to the Affect of the kind. Colour and scale are computed
 * afresh from the values at birth, while others add a little in each step. Affect is const, so
 * whatever progress there is lives in the particle, and one effector can serve many.
 */
#include "engine/feature/particles/particle_effector.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

namespace KyC {
namespace {

// The whirl of the centripetal effector and the spiral of the path effector.
constexpr float kWhirlDegreesPerSecond = 120;
constexpr float kSpiralDegreesPerSecond = 180;
constexpr float kSpiralRise = 1.5f;    // metres a second
constexpr float kSpiralMinRadius = 1;  // metres from the axis
constexpr float kBounceKeeps = 0.5f;   // of the speed toward the plane

// Anticlockwise for positive degrees: (1, 0) turned by 90 becomes (0, 1).
glm::vec2 Turned(glm::vec2 vector, float degrees) {
  const float c = std::cos(glm::radians(degrees));
  const float s = std::sin(glm::radians(degrees));
  return {c * vector.x - s * vector.y, s * vector.x + c * vector.y};
}

}  // namespace

// A new kind of effector must be added to this list to be created by its number.
std::unique_ptr<KyParticleEffector> KyParticleEffector::Create(Type type) {
  return CreateKind<KyColorParticleEffector, KyScaleParticleEffector, KyRotParticleEffector,
                    KyMoveParticleEffector, KyCentripParticleEffector, KyPathParticleEffector,
                    KyIncreseSizeParticleEffector, KyDeflectorPlaneParticleEffector>(type);
}

std::unique_ptr<KyParticleEffector> KyParticleEffector::CopyEffector(const KyParticleEffector* effector) {
  return effector ? effector->Clone() : nullptr;
}

bool KyParticleEffector::CopyEffector(const KyParticleEffector* source, KyParticleEffector* target) {
  if (!source || !target) return false;
  if (source != target) {
    // The kinds that have no settings of their own are not listed.
    AssignKind<KyColorParticleEffector, KyScaleParticleEffector, KyRotParticleEffector,
               KyMoveParticleEffector, KyIncreseSizeParticleEffector>(*source, *target);
  }
  return true;
}

// With a life of 4 s and a window from 0.5 to 1 of it, the window runs from 2 s to 4 s, and an age
// of 3 s gives a share of 0.5. A window that ends before it starts has no effect.
void KyParticleEffector::Apply(KyParticle& particle, float seconds) const {
  const float start = Seconds(particle, startTime_, startTimeType_);
  const float end = Seconds(particle, endTime_, endTimeType_);
  if (particle.age < start || particle.age > end) return;
  // A window of no length would divide by zero, so it counts as finished.
  const float share = end > start ? (particle.age - start) / (end - start) : 1;
  Affect(particle, seconds, share);
}

float KyParticleEffector::Seconds(const KyParticle& particle, float time, TimeType type) const {
  return type == TimeType::kShareOfLife ? time * particle.life : time;
}

void KyColorParticleEffector::Affect(KyParticle& particle, float, float share) const {
  // Blending from the colour at birth keeps repeated steps from compounding. It also replaces what
  // an earlier colour effector did in the same step.
  particle.color = Blend(particle.birthColor, colorChanged_, share);
}

void KyScaleParticleEffector::Affect(KyParticle& particle, float, float share) const {
  // A scale of 3 halfway through the window gives twice the size at birth. This overwrites the
  // size, including growth added by other effectors.
  particle.size = particle.birthSize * glm::mix(glm::vec2(1), glm::vec2(scaleX_, scaleY_), share);
}

void KyRotParticleEffector::Affect(KyParticle& particle, float seconds, float) const {
  particle.rotation += rotation_ * seconds;
}

void KyMoveParticleEffector::Affect(KyParticle& particle, float seconds, float share) const {
  // The speed gained stays with the particle after the window closes.
  particle.velocity +=
      KyParticleDirection(angleXZ_, angleXY_) * glm::mix(accStart_, accEnd_, share) * seconds;
}

void KyCentripParticleEffector::Affect(KyParticle& particle, float seconds, float) const {
  // The velocity is turned with the position, or the particle would keep its old heading and drift
  // out of the whirl. A step of 1/30 s turns both by 4 degrees.
  const float turn = kWhirlDegreesPerSecond * seconds;
  const glm::vec2 place = Turned({particle.position.x, particle.position.y}, turn);
  const glm::vec2 speed = Turned({particle.velocity.x, particle.velocity.y}, turn);
  particle.position = {place, particle.position.z};
  particle.velocity = {speed, particle.velocity.z};
}

// The particle's place follows from its age alone, so the spiral stays whatever else moves it.
void KyPathParticleEffector::Affect(KyParticle& particle, float seconds, float) const {
  glm::vec2 start(particle.birthPlace.x, particle.birthPlace.y);
  // A particle born too near the axis is moved out, so that it visibly circles. One born right on
  // it has no direction to normalize and starts to the east.
  if (glm::length(start) < kSpiralMinRadius) {
    start =
        glm::length(start) > 0 ? glm::normalize(start) * kSpiralMinRadius : glm::vec2(kSpiralMinRadius, 0);
  }
  // Kept before the position is overwritten, since the velocity below comes from the distance
  // between the two.
  const glm::vec3 before = particle.position;
  // Born at (2, 0, 0), a particle aged 0.5 s has turned by 90 degrees and risen 0.75 m, to (0, 2,
  // 0.75).
  const glm::vec2 around = Turned(start, kSpiralDegreesPerSecond * particle.age);
  particle.position = {around, particle.birthPlace.z + kSpiralRise * particle.age};
  // So that gravity and the other effectors start from the spiral's own way.
  particle.velocity = seconds > 0 ? (particle.position - before) / seconds : glm::vec3(0);
}

void KyIncreseSizeParticleEffector::Affect(KyParticle& particle, float seconds, float) const {
  // A negative increase shrinks the particle, but not below nothing.
  particle.size = glm::max(particle.size + glm::vec2(increaseX_, increaseY_) * seconds, glm::vec2(0));
}

void KyDeflectorPlaneParticleEffector::Affect(KyParticle& particle, float, float) const {
  if (particle.position.z >= 0) return;
  // The depth below the plane becomes half that height above it: -0.2 becomes 0.1.
  particle.position.z = -particle.position.z * kBounceKeeps;
  // A particle that is already rising keeps its speed; reversing it would send it down again. A
  // fall of 4 m/s becomes a rise of 2 m/s.
  if (particle.velocity.z < 0) particle.velocity.z = -particle.velocity.z * kBounceKeeps;
}

}  // namespace KyC
