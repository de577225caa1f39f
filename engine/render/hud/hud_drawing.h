#pragma once

#include "engine/render/features/symbols/sketch.h"

namespace KyC {

class KyTextBlock;

// The shapes and texts of one control, drawn over everything. Places are CSS pixels of the screen, and lie
// within 2,000 pixels of the centre.
class KyHudDrawing {
 public:
  KyHudDrawing(KyRenderArgs& args, const glm::vec2& center);

  // The bands take the place of the rim's colour.
  void Box(const KyPixelBox& box, float radius, const std::vector<KySketch::Band>& bands,
           const KySketch::Pen& rim);
  void Text(const KyTextBlock& block, const glm::vec2& center);

  // Draws what was added, at that opacity. Nothing can be added after.
  void Show(float opacity);

 private:
  glm::vec2 Local(const glm::vec2& point) const { return point - origin_; }

  KyRenderArgs& args_;
  glm::vec2 origin_;
  KySymbolList list_;
  KySketch sketch_;
};

}  // namespace KyC
