/*
 * Collects shapes and texts in a symbol list and draws them in one go. Everything is stored
 * relative to an origin near the control's centre, which Show adds back when it puts the list on
 * the screen.
 */
#include "engine/render/hud/hud_drawing.h"

#include "engine/render/features/symbols/text_block.h"

namespace KyC {
namespace {

// On a whole device pixel, so that letters are sharp.
glm::vec2 Snapped(const glm::vec2& point, double pixelRatio) {
  // At a ratio of 1.5, 10.5 becomes 15.75 device pixels, rounds to 16 and comes back as about
  // 10.67.
  const auto ratio = static_cast<float>(pixelRatio);
  return glm::round(point * ratio) / ratio;
}

}  // namespace

KyHudDrawing::KyHudDrawing(KyRenderArgs& args, const glm::vec2& center)
    : args_(args),
      origin_(Snapped(center, args.GetRenderDevice().GetPixelRatio())),
      sketch_(args, list_, {}) {}

void KyHudDrawing::Box(const KyPixelBox& box, float radius, const std::vector<KySketch::Band>& bands,
                       const KySketch::Pen& rim) {
  sketch_.RoundedBox({Local(box.least), Local(box.greatest)}, radius, bands, rim);
}

void KyHudDrawing::Text(const KyTextBlock& block, const glm::vec2& center) {
  block.Draw(sketch_, Local(center));
}

void KyHudDrawing::Show(float opacity) {
  // The list has to be frozen before it is drawn.
  list_.Freeze(args_.GetRenderDevice().GetContext());
  list_.DrawOnScreen(args_, origin_, opacity);
}

}  // namespace KyC
