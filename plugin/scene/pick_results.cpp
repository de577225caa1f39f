#include "plugin/scene/pick_results.h"

#include "plugin/values/point3d.h"

namespace {

KyC::KyFeature* FeatureOf(const SelectResult& result) { return result.feature.get(); }
KyC::KyLayer* LayerOf(const SelectResult& result) { return result.layer.Get(); }

}  // namespace

void KyASelectResultAPI::Declare(Names& names) {
  names.WriteIgnored("Feature", &FeatureOf).WriteIgnored("Layer", &LayerOf);
}

void KyAHitTestResultAPI::Declare(Names& names) {
  names.WriteIgnored("Feature", &FeatureOf)
      .WriteIgnored("Layer", &LayerOf)
      .WriteIgnored("Point", [](const HitTestResult& result) { return result.point; });
}
