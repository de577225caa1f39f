// The images that tile: water, and what shows when the ground is dug up.

#include <algorithm>
#include <cstdint>

#include "engine/common/noise.h"
#include "engine/common/pack_images.h"
#include "tools/pack/studio.h"

namespace {

using namespace KyC::PackImages;

constexpr glm::ivec2 kSize(256);

float Noise(glm::vec2 place, int cells, int octaves, float falloff = 0.5f) {
  return KyC::TilingNoise(place.x, place.y, 0, cells, octaves, falloff);
}

glm::vec2 WaveSlope(glm::vec2 place) {
  constexpr float kStep = 1.0f / 512;
  const auto rise = [&](glm::vec2 step) { return Noise(place + step, 8, 3) - Noise(place - step, 8, 3); };
  // A central difference: the rise spans two steps, and 0.025 scales the height of the waves. The
  // factor comes to 0.025 * 512 / 2 = 6.4.
  return glm::vec2(rise({kStep, 0}), rise({0, kStep})) * (0.025f / kStep / 2);
}

glm::vec3 Gritty(glm::vec3 color, glm::vec2 place) { return color * (1 + 0.3f * Noise(place, 32, 3, 0.9f)); }

glm::vec3 Strata(glm::vec2 place) {
  // x is held at 0, so the layers run level, and the noise added to y makes them wavy.
  const float layer = Noise({0, place.y + 0.025f * Noise(place, 4, 3)}, 4, 4, 0.7f);
  return Gritty(glm::mix(glm::vec3(0.36f, 0.25f, 0.16f), glm::vec3(0.68f, 0.53f, 0.35f), 0.5f + layer),
                place);
}

glm::vec3 Soil(glm::vec3 color, glm::vec2 place) {
  return Gritty(color * (1 + 0.25f * Noise(place, 4, 3)), place);
}

// An integer hash to two shares of 0 to 1.
glm::vec2 Scatter(glm::ivec2 cell) {
  // The products are signed, so x must not exceed 29 or the first one overflows; Gravel passes at
  // most 23.
  auto bits = static_cast<std::uint32_t>(cell.x * 73856093 ^ cell.y * 19349663);
  bits = (bits ^ (bits >> 13)) * 1274126177u;
  return glm::vec2(bits & 0xFFFF, bits >> 16) / 65535.0f;
}

// Stones of many shades packed close, with dark soil in the gaps. The cells wrap, so it tiles.
glm::vec3 Gravel(glm::vec2 place) {
  constexpr int kCells = 12;
  const glm::vec2 at = place * float{kCells};
  float nearest = 9;
  float second = 9;
  glm::ivec2 stone{};
  for (int dy = -1; dy <= 1; ++dy) {
    for (int dx = -1; dx <= 1; ++dx) {
      const glm::ivec2 cell = glm::ivec2(glm::floor(at)) + glm::ivec2(dx, dy);
      // The second remainder brings cell -1 to 11, where % alone would leave -1. A stone cut by
      // one edge of the image thus continues at the opposite edge.
      const glm::ivec2 wrapped = (cell % kCells + kCells) % kCells;
      const float distance = glm::distance(at, glm::vec2(cell) + 0.2f + 0.6f * Scatter(wrapped));
      if (distance < nearest) {
        // The former nearest stone becomes the second; without this step the gap between the two
        // would be measured wrongly.
        second = nearest;
        nearest = distance;
        stone = wrapped;
      } else {
        second = std::min(second, distance);
      }
    }
  }
  // Cells 12 to 23 are not used for positions, so a stone's shade is not tied to where it sits in
  // its cell.
  const glm::vec2 look = Scatter(stone + kCells);
  const glm::vec3 rock = glm::mix(glm::vec3(0.50f, 0.44f, 0.38f), glm::vec3(0.74f, 0.66f, 0.55f), look.x) *
                         (0.8f + 0.35f * (1 - nearest));
  const glm::vec3 gaps = glm::vec3(0.24f, 0.19f, 0.14f) * (0.8f + 0.4f * look.y);
  // The two distances are equal midway between stones, so a small difference marks a gap: soil up
  // to 0.03, full rock from 0.16.
  return Gritty(glm::mix(gaps, rock, glm::smoothstep(0.03f, 0.16f, second - nearest)), place);
}

}  // namespace

void PaintSurfaces(const Studio& studio) {
  // Slopes of -1 to 1 are stored as 0 to 1, so level water is 0.5; steeper ones are clamped by
  // Rasterize.
  studio.Photo(kWaterDuDv, kSize / 2,
               [](glm::vec2 place) { return glm::vec3(WaveSlope(place) * 0.5f + 0.5f, 0); });
  // The normal leans against the slope. Level water has (0, 0, 1), stored as (0.5, 0.5, 1).
  studio.Photo(kWaterNormal, kSize,
               [](glm::vec2 place) { return glm::normalize(glm::vec3(-WaveSlope(place), 1)) * 0.5f + 0.5f; });
  studio.Photo(kDigBody, kSize, &Strata);
  studio.Photo(kDigBottom, kSize, &Gravel);
  studio.Photo(kUnderGroundFloor, kSize, [](glm::vec2 place) { return Soil({0.2f, 0.17f, 0.15f}, place); });
}
