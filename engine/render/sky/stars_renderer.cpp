/*
 * Scatters points over the whole sky and draws them as blended sprites that share one image. The
 * mesh is built in the first Draw, as it needs the device's context, and is kept while it stays
 * valid.
 */
#include "engine/render/sky/stars_renderer.h"

#include <glm/common.hpp>

#include <random>

#include "engine/render/render_args.h"
#include "engine/render/shaders/stars.h"

namespace KyC {
namespace {

struct Star {
  glm::vec3 direction;
  glm::vec3 color;
  float pixels;
  static constexpr KyAttribute kAttributes[] = {{3}, {3}, {1}};
};

std::vector<Star> ScatterStars() {
  constexpr int kCount = 7000;
  constexpr glm::vec3 kWarm(1, 0.86f, 0.7f);
  constexpr glm::vec3 kCold(0.72f, 0.84f, 1);
  // Default seed, so the order of the calls to random() fixes the sky: one call more shifts the
  // stars after it.
  std::minstd_rand generator;
  const auto random = [&] {
    return static_cast<float>(generator()) / static_cast<float>(std::minstd_rand::max());
  };

  std::vector<Star> stars;
  for (int i = 0; i < kCount; ++i) {
    const double longitude = 360 * random();
    // The arcsine spreads stars evenly by area, where an even latitude would crowd the poles: 0.75
    // gives 30 degrees.
    const double latitude = glm::degrees(std::asin(2 * random() - 1));
    // A draw of 0.5 gives about 0.016.
    const float brightness = std::pow(random(), 6.0f);  // most stars are faint
    const glm::vec3 color = glm::mix(kWarm, kCold, random()) * (0.3f + 0.7f * brightness);
    stars.push_back({KyMath::UpAt({longitude, latitude, 0}), color, 3 + 3 * brightness});
  }
  return stars;
}

}  // namespace

void KyStarsRenderer::SetStarImage(KyRawDataPtr image) {
  image_ = KyTexture(std::move(image));
  Changed();
}

void KyStarsRenderer::Draw(KyRenderArgs& args) {
  KyRenderDevice& device = args.GetRenderDevice();
  if (!stars_.IsValid()) stars_ = KyMesh(device.GetContext(), KyMesh::Primitive::kPoints, ScatterStars());
  device.Use(Shaders::stars, KyDrawState::kTranslucent)
      .Set("eyeToClip", args.GetFrame().view.EyeToClip())
      .Set("pixelRatio", device.GetPixelRatio())
      .Set("image", image_);
  stars_.Draw();
}

}  // namespace KyC
