#pragma once

#include <glm/trigonometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <cmath>
#include <random>

#include "engine/common/color.h"

namespace KyC {

// One particle, in the metres east, north and up of its geometry.
struct KyParticle {
  glm::vec3 position{0};
  glm::vec3 velocity{0};
  glm::vec3 acceleration{0};  // its own, from its birth; gravity and effectors come on top
  glm::vec3 birthPlace{0};
  glm::vec2 size{1};
  glm::vec2 birthSize{1};
  float rotation = 0;       // degrees of the picture about its middle
  float rotationSpeed = 0;  // degrees a second
  float age = 0;            // seconds
  float life = 1;           // seconds
  KyColor3 color;
  KyColor3 birthColor;
};

// The unit vector with that heading (anticlockwise from east) and elevation, in degrees.
inline glm::vec3 KyParticleDirection(float heading, float elevation) {
  const float h = glm::radians(heading);
  const float e = glm::radians(elevation);
  return {std::cos(e) * std::cos(h), std::cos(e) * std::sin(h), std::sin(e)};
}

// The random numbers of one simulation. Seeded, so that the same settings make the same particles.
class KyParticleRandom {
 public:
  explicit KyParticleRandom(unsigned seed = 1) : generator_(seed) {}

  // From 0 to 1.
  float Share() { return std::uniform_real_distribution<float>(0, 1)(generator_); }
  // Fix plus a uniform share of plus or minus Rnd.
  float Around(float fix, float rnd) { return fix + rnd * (2 * Share() - 1); }

 private:
  std::minstd_rand generator_;
};

}  // namespace KyC
