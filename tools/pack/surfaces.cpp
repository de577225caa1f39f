// The images that tile: water, and what shows when the ground is dug up.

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
  return glm::vec2(rise({kStep, 0}), rise({0, kStep})) * (0.025f / kStep / 2);
}

glm::vec3 Gritty(glm::vec3 color, glm::vec2 place) { return color * (1 + 0.3f * Noise(place, 32, 3, 0.9f)); }

glm::vec3 Strata(glm::vec2 place) {
  const float layer = Noise({0, place.y + 0.025f * Noise(place, 4, 3)}, 4, 4, 0.7f);
  return Gritty(glm::mix(glm::vec3(0.36f, 0.25f, 0.16f), glm::vec3(0.68f, 0.53f, 0.35f), 0.5f + layer),
                place);
}

glm::vec3 Soil(glm::vec3 color, glm::vec2 place) {
  return Gritty(color * (1 + 0.25f * Noise(place, 4, 3)), place);
}

}  // namespace

void PaintSurfaces(const Studio& studio) {
  studio.Photo(kWaterDuDv, kSize / 2,
               [](glm::vec2 place) { return glm::vec3(WaveSlope(place) * 0.5f + 0.5f, 0); });
  studio.Photo(kWaterNormal, kSize,
               [](glm::vec2 place) { return glm::normalize(glm::vec3(-WaveSlope(place), 1)) * 0.5f + 0.5f; });
  studio.Photo(kDigBody, kSize, &Strata);
  studio.Photo(kDigBottom, kSize, [](glm::vec2 place) { return Soil({0.45f, 0.36f, 0.26f}, place); });
  studio.Photo(kUnderGroundFloor, kSize, [](glm::vec2 place) { return Soil({0.2f, 0.17f, 0.15f}, place); });
}
