// The soft spot of light or smoke that particles show when they are given no picture of their own.

#include "engine/common/pack_images.h"
#include "tools/pack/studio.h"

namespace {

constexpr float kRadius = 16;

// White, fading smoothly from the middle to nothing at the rim.
glm::vec4 SoftSpot(glm::vec2 point) {
  const float reach = glm::clamp(1 - glm::dot(point, point) / (kRadius * kRadius), 0.0f, 1.0f);
  return glm::vec4(reach * reach);
}

}  // namespace

void PaintEffects(const Studio& studio) {
  studio.Icon(KyC::PackImages::kParticle, glm::vec2(2 * kRadius), &SoftSpot);
}
