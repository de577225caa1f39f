/*
 * Makes the pack's background from a photograph of the earth, graded pixel by pixel at the
 * photograph's own size.
 */
#include <stdexcept>

#include "engine/common/file.h"
#include "engine/common/image.h"
#include "engine/common/pack_images.h"
#include "tools/pack/studio.h"

namespace {

// The photograph is dark, and its seas nearly black. Maps are drawn over it, so it is lifted and calmed.
glm::vec3 Grade(glm::vec3 color) {
  constexpr glm::vec3 kDeepSea(0.035f, 0.14f, 0.30f);
  // How far blue stands above red and green: grey gives 0, so land, while (0.05, 0.1, 0.25) gives
  // 0.18, past 0.15 and so wholly water.
  const float sea = glm::smoothstep(0.0f, 0.15f, color.b - std::max(color.r, color.g * 0.7f));
  const glm::vec3 land = glm::pow(color, glm::vec3(0.8f, 0.74f, 0.86f)) * 0.94f;
  const glm::vec3 water =
      kDeepSea + glm::vec3(color.r, color.g, color.b - 0.2f) * glm::vec3(0.8f, 0.7f, 0.45f);
  return glm::mix(land, water, sea);
}

}  // namespace

void PaintEarth(const Studio& studio, const std::string& photoPath) {
  const KyC::KyImagePtr photo =
      KyC::KyImgUtility::LoadImageData(KyC::KyFile::Read(photoPath).value_or(""), photoPath, false);
  if (!photo) throw std::runtime_error("there is no photograph of the earth");

  const glm::ivec2 size(photo->width, photo->height);
  studio.Photo(KyC::PackImages::kBackground, size, [&](glm::vec2 place) {
    // Places are pixel centres, so cutting the fraction lands on the source pixel of the same
    // column and row: column 3 of 8 gives 3.5, cut to 3.
    const glm::ivec2 at(place * glm::vec2(size));
    const std::uint8_t* pixel = &photo->pixels[(at.y * size.x + at.x) * KyC::KyImageData::kChannels];
    return Grade(glm::vec3(pixel[0], pixel[1], pixel[2]) / 255.0f);
  });
}
