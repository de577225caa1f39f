#pragma once

#include "engine/render/features/lines/ribbons.h"

namespace KyC {

// Packed tightly, since a scene may have millions of these.
struct KyLineLook {
  static constexpr float kMaxWidth = 255;

  KyLineLook(const KyColor3& lineColor, float width, KyELineType lineType);
  // A hairline that stands in for a pipe, from where the pipe gets thinner than a pixel or two.
  static KyLineLook ForDistantPipe(const KyColor3& pipeColor, double radius);

  glm::u8vec4 color;
  std::uint8_t wholePixels;
  std::uint8_t pixelFraction;  // in 256ths
  std::uint8_t type;
  std::uint8_t pipeSize = 0;  // 0 for none, else the radius in eighths of an octave above 2^-12 m
  static constexpr KyAttribute kAttributes[] = {{4, KyAttribute::kUnitByte}, {4, KyAttribute::kUnitByte}};
};

// Lines whose width is in pixels, with round ends and joins.
class KyLines : public KyRibbons<KyLineLook> {
  void UseShaders(KyRibbonStage stage, KyRenderArgs& args, float opacity) override;
};

}  // namespace KyC
