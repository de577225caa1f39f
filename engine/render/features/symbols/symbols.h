#pragma once

#include "engine/render/features/symbols/avoidance.h"
#include "engine/render/features/symbols/sketch.h"

namespace KyC {

// The dots, icons, texts and labels of a batch.
class KySymbols : public KyDrawable {
 public:
  // Each of these starts a symbol. Draw it before starting the next.
  KySketch Add(const KyPaint& paint, const KyAnchor& anchor) { return {paint, steady_, anchor}; }
  KySketch AddAvoider(const KyPaint& paint, const KyAnchor& anchor, const std::optional<KyPixelBox>& box,
                      bool besideAnIcon = false);
  KySketch AddLabel(const KyPaint& paint, const KyAnchor& anchor, double minDistance, double maxDistance);

  void Upload(KyGlContext& context) override { steady_.Freeze(context); }
  void Draw(KyPass pass, KyRenderArgs& args, float opacity) override;

 private:
  struct Range {
    double least;
    double greatest;
  };

  void ShowLabelsInRange(KyRenderArgs& args);

  KySymbolList steady_;  // these cost a frame nothing but their draw call
  KyAvoiders avoiders_;
  KySymbolList labels_;
  std::vector<Range> labelRanges_;
};

}  // namespace KyC
