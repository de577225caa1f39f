#include "engine/render/camera/targets.h"

#include "engine/feature/feature_folder.h"

namespace KyC {

std::optional<KyTarget> KyTarget::Of(const KyGeometry* geometry) {
  const KyGeoBBox box = geometry ? geometry->GetGeoBBox() : KyGeoBBox();
  if (box.IsEmpty()) return std::nullopt;
  return KyTarget{box.GetCenterPoint(), geometry->GetAltitudeMode(), geometry->GetCameraState()};
}

std::optional<KyTarget> KyTarget::Of(KyFeature* feature) {
  if (!feature) return std::nullopt;
  if (feature->GetGeometry()) return Of(feature->GetGeometry());

  KyGeoBBox box;
  KyFeatureFolder::Walk(*feature, [&](const KyFeature& each) {
    if (each.GetGeometry()) box.Merge(each.GetGeometry()->GetGeoBBox());
  });
  if (box.IsEmpty()) return std::nullopt;
  return KyTarget{box.GetCenterPoint()};
}

}  // namespace KyC
