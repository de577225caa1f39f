/*
 * Gives the ground's shader two scales of one noise picture, blended by the eye's height.
 * SetForFrame chooses level_, which SetForTile reads, so it must run before the frame's tiles.
 */
#include "engine/render/surface/ground_grain.h"

#include <glm/common.hpp>

#include <algorithm>

#include "engine/common/noise.h"
#include "engine/common/sphere_math.h"

namespace KyC {
namespace {

constexpr double kFadeInHeight = 1'200'000;
constexpr double kFullHeight = 100'000;

KyImagePtr PaintNoise() {
  constexpr int kSide = 256;
  auto image = std::make_shared<KyImageData>(KyImageData{kSide, kSide, {}});
  for (float y = 0; y < kSide; ++y) {
    for (float x = 0; x < kSide; ++x) {
      const float noise = TilingNoise(x / kSide, y / kSide, 0, 8, 5, 0.85f);
      const auto grey = static_cast<std::uint8_t>(std::clamp(128 + 100 * noise, 0.0f, 255.0f));
      image->pixels.insert(image->pixels.end(), {grey, grey, grey, 255});
    }
  }
  return image;
}

}  // namespace

KyGroundGrain::KyGroundGrain() : noise_(&PaintNoise, KyTexture::Wrap::kBoth) {}

void KyGroundGrain::SetForFrame(KyProgram& program, double eyeHeight) {
  // An eye below the ground counts by its depth, and the floor of 1 keeps the division below from
  // zero.
  const double height = std::max(std::abs(eyeHeight), 1.0);
  const double strength = 1 - glm::smoothstep(kFullHeight, kFadeInHeight, height);
  // Two grains, the second four times as fine. When the first has faded out, the second takes its place.
  const double steps = std::max(std::log2(kPi * kEarthRadius / (4 * height)) / 2, 0.0);
  level_ = 2 * static_cast<int>(steps);
  const double finer = glm::fract(steps);
  // With square roots, the squares of the weights always add up to strength squared, so the
  // contrast stays even through the blend.
  program.Set("grainWeights", glm::vec2(strength * std::sqrt(1 - finer), strength * std::sqrt(finer)));
  if (strength > 0) program.Set("grain", noise_, 1);
}

void KyGroundGrain::SetForTile(KyProgram& program, const KyTileKey& tile) const {
  // With level_ 4, a tile of level 6 spans 0.25 of the noise, and column 5 starts at fract(1.25) =
  // 0.25.
  const double repeats = std::ldexp(1.0, level_ - tile.level);
  program.Set("grainWindow",
              glm::vec3(glm::fract(tile.column * repeats), glm::fract(tile.row * repeats), repeats));
}

}  // namespace KyC
