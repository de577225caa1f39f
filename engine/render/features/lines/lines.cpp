/*
 * Packs the look of a line into a few bytes and picks its shader by whether the stage is an
 * overlay.
 */
#include "engine/render/features/lines/lines.h"

#include "engine/render/shaders/line.h"
#include "engine/render/shaders/line_overlay.h"
#include "platform/saturate.h"

namespace KyC {

// The fraction is worked out from wholePixels, which must therefore stay declared before it.
KyLineLook::KyLineLook(const KyColor3& lineColor, float width, KyELineType lineType)
    : color(ToBytes(lineColor)),
      wholePixels(Platform::Saturate<std::uint8_t>(width)),
      pixelFraction(Platform::Saturate<std::uint8_t>((width - wholePixels) * 256.0)),
      type(ToByte(lineType)) {}

KyLineLook KyLineLook::ForDistantPipe(const KyColor3& pipeColor, double radius) {
  constexpr float kWidth = 1.5f;
  KyLineLook look(pipeColor, kWidth, KyELineType::kSolid);
  // A radius of 1 m gives (0 + 12) * 8 = 96.
  look.pipeSize = Platform::Saturate<std::uint8_t>((std::log2(radius) + 12) * 8);
  return look;
}

void KyLines::UseShaders(KyRibbonStage stage, KyRenderArgs& args, float opacity) {
  stage.Use(args, stage.IsOverlay(args) ? Shaders::line_overlay : Shaders::line, opacity);
}

}  // namespace KyC
