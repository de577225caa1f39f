#include "engine/render/animation/abilities.h"

// Stand-ins until the drawing knows growth, clipping and opacity, and styles know how to blend.
namespace KyC {

void SetLineGrowth(KyFeature&, double) {}
void SetClipGrowth(KyFeature&, double, float) {}
void SetFeatureOpacity(KyFeature&, double) {}
std::unique_ptr<KyStyle> BlendStyles(const KyStyle&, const KyStyle& to, double) { return to.Clone(); }
KyExtrudeStyle BlendExtrudeStyles(const KyExtrudeStyle&, const KyExtrudeStyle& to, double) { return to; }

}  // namespace KyC
