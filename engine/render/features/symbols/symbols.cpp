#include "engine/render/features/symbols/symbols.h"

#include "engine/render/features/object_ranges.h"

namespace KyC {

KySketch KySymbols::AddAvoider(const KyPaint& paint, const KyAnchor& anchor,
                               const std::optional<KyPixelBox>& box, bool besideAnIcon) {
  avoiders_.layer = paint.feature.GetStore();
  avoiders_.claims.push_back({box, paint.feature.GetID(), besideAnIcon});
  return {paint, avoiders_.symbols, anchor};
}

KySketch KySymbols::AddLabel(const KyPaint& paint, const KyAnchor& anchor, double minDistance,
                             double maxDistance) {
  labelRanges_.push_back({minDistance, maxDistance});
  return {paint, labels_, anchor};
}

void KySymbols::Draw(KyPass pass, KyRenderArgs& args, float opacity) {
  // Every layer has drawn this pass before the first draws its symbols.
  if (pass == KyPass::kTranslucent && !avoiders_.claims.empty())
    args.GetShared<KyAvoidance>().Enlist(avoiders_);
  if (pass != KyPass::kSymbols) return;
  args.GetShared<KyAvoidance>().Settle(args);
  ShowLabelsInRange(args);
  for (const KySymbolList* list : {&steady_, &avoiders_.symbols, &labels_}) list->Draw(args, opacity);
}

void KySymbols::ShowLabelsInRange(KyRenderArgs& args) {
  std::vector<bool> shown;
  for (const auto& [least, greatest] : labelRanges_) {
    const double distance = glm::distance(args.GetFrame().view.eye, labels_.GetAnchor(shown.size()).world);
    shown.push_back(IsWithinLimits(distance, least, greatest));
  }
  labels_.Show(args.GetRenderDevice().GetContext(), shown);
}

}  // namespace KyC
