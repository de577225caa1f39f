/*
 * Finds the point a flight aims at as the centre of a bounding box: that of a single geometry, or
 * the union of the boxes in a feature's tree.
 */
#include "engine/render/camera/targets.h"

#include "engine/feature/feature_folder.h"
#include "engine/feature/sphere/boxes.h"

namespace KyC {

std::optional<KyTarget> KyTarget::Of(const KyGeometry* geometry) {
  const KyGeoBBox box = geometry ? geometry->GetGeoBBox() : KyGeoBBox();
  // Also catches a null geometry, which leaves the default box, before the pointer is used below.
  if (box.IsEmpty()) return std::nullopt;
  return KyTarget{box.GetCenterPoint(), geometry->GetAltitudeMode(), geometry->GetCameraState()};
}

std::optional<KyTarget> KyTarget::Of(KyFeature* feature) {
  if (!feature) return std::nullopt;
  if (feature->GetGeometry()) return Of(feature->GetGeometry());

  KyBoxUnion boxes;
  KyFeatureFolder::Walk(*feature, [&](const KyFeature& each) {
    const KyGeometry* geometry = each.GetGeometry();
    if (!geometry || each.IsDeleted()) return;
    KyGeoBBox box = geometry->GetGeoBBox();
    if (box.IsEmpty()) return;
    const AltitudeMode own = geometry->GetAltitudeMode();
    // Heights are made absolute before the boxes are joined, since those of different altitude
    // modes cannot be compared.
    box.SetValue(AbsolutePlace({box.GetMinX(), box.GetMinY(), box.GetMinZ()}, own),
                 AbsolutePlace({box.GetMaxX(), box.GetMaxY(), box.GetMaxZ()}, own));
    boxes.Add(box);
  });
  const KyGeoBBox box = boxes.Get();
  if (box.IsEmpty()) return std::nullopt;
  return KyTarget{box.GetCenterPoint(), AltitudeMode::kAbsolute};
}

}  // namespace KyC
