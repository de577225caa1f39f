#include "engine/render/features/symbols/sprites.h"

#include <glm/common.hpp>
#include <glm/ext/vector_uint4_sized.hpp>
#include <glm/geometric.hpp>
#include <glm/vec4.hpp>

#include <algorithm>

namespace KyC::KySprites {
namespace {

KyImageData MakeImage(const glm::ivec2& size, const std::function<glm::vec4(const glm::ivec2&)>& colorAt) {
  KyImageData image{size.x, size.y, {}};
  for (int y = 0; y < size.y; ++y) {
    for (int x = 0; x < size.x; ++x) {
      const glm::u8vec4 color(colorAt({x, y}) + 0.5f);
      image.pixels.insert(image.pixels.end(), {color.r, color.g, color.b, color.a});
    }
  }
  return image;
}

// Two discs and the tangents between them, with an eye that is just shallow enough for the halo to fill it.
float DepthInPin(const glm::vec2& point) {
  constexpr float kTipRadius = 1.5f;
  constexpr float kHeadRadius = 9;
  constexpr float kHeadHeight = 18;
  constexpr float kEyeRadius = 3.6f;
  constexpr float kEyeDepth = -0.7f;
  const float sine = (kHeadRadius - kTipRadius) / kHeadHeight;
  const float cosine = std::sqrt(1 - sine * sine);

  const glm::vec2 fromTip(std::abs(point.x), -point.y);
  const float fromHead = glm::distance(fromTip, {0, kHeadHeight});
  const float alongSide = glm::dot(fromTip, {sine, cosine});
  if (alongSide < 0) return kTipRadius - glm::length(fromTip);
  const float body = alongSide > kHeadHeight * cosine ? kHeadRadius - fromHead
                                                      : kTipRadius - glm::dot(fromTip, {cosine, -sine});
  return std::min(body, std::max(fromHead - kEyeRadius, kEyeDepth));
}

}  // namespace

KyImageData MakeField(const glm::ivec2& size, const std::function<float(const glm::ivec2&)>& valueAt) {
  return MakeImage(
      size, [&](const glm::ivec2& texel) { return glm::vec4(255 * std::clamp(valueAt(texel), 0.0f, 1.0f)); });
}

KyImageData MakeCone() {
  return MakeField(kConeSize, [](const glm::ivec2& texel) {
    return 1 - glm::length(glm::vec2(texel - kConeRadius)) / kConeRadius;
  });
}

KyImageData MakePin() {
  return MakeField(kPinSize, [](const glm::ivec2& texel) {
    return 0.5f + DepthInPin(kPinLeast + (glm::vec2(texel) + 0.5f) / kPinDensity) / (2 * kPinReach);
  });
}

glm::ivec2 ReducedSize(const KyImageData& image, int factor) {
  return (glm::ivec2(image.width, image.height) + factor - 1) / factor;
}

KyImageData Reduce(const KyImageData& image, int factor) {
  return MakeImage(ReducedSize(image, factor), [&](const glm::ivec2& texel) {
    const glm::ivec2 begin = texel * factor;
    const glm::ivec2 end = glm::min(begin + factor, glm::ivec2(image.width, image.height));
    glm::dvec4 sum(0);
    for (int y = begin.y; y < end.y; ++y) {
      for (int x = begin.x; x < end.x; ++x) {
        const std::uint8_t* pixel =
            &image.pixels[(static_cast<size_t>(y) * image.width + x) * KyImageData::kChannels];
        sum += glm::dvec4(pixel[0], pixel[1], pixel[2], pixel[3]);
      }
    }
    return glm::vec4(sum / static_cast<double>((end.x - begin.x) * (end.y - begin.y)));
  });
}

}  // namespace KyC::KySprites
