// The clouds over the whole earth: their brightness is how thick they are.

#include "engine/common/noise.h"
#include "engine/common/pack_images.h"
#include "tools/pack/studio.h"

namespace {

constexpr glm::ivec2 kSize(1024, 512);

// Weather comes in bands of latitude: thick near the equator and in the middle latitudes, thin in between.
float Banding(float latitude) {
  const float tropics = std::exp(-latitude * latitude / 0.01f);
  const float middle = std::exp(-std::pow(std::abs(latitude) - 0.3f, 2.0f) / 0.01f);
  return 0.25f * (tropics + middle) - 0.1f;
}

glm::vec3 Cloud(glm::vec2 place) {
  // The noise repeats east to west, and is stretched that way as storms are.
  const float swirl = 0.08f * KyC::TilingNoise(place.x, place.y, 0.5f, 4, 2);
  const float body = KyC::TilingNoise(place.x + swirl, place.y * 0.7f, 0, 8, 6, 0.55f);
  const float thickness = glm::clamp(0.45f + 0.6f * body + Banding(place.y - 0.5f), 0.0f, 1.0f);
  return glm::vec3(thickness);
}

}  // namespace

void PaintWeather(const Studio& studio) { studio.Photo(KyC::PackImages::kClouds, kSize, &Cloud); }
