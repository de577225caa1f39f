#include "engine/render/features/paint_feature.h"

#include "engine/render/features/models/models.h"
#include "engine/render/features/solids.h"

namespace KyC {
namespace {

// Up at the geometry's middle, leaning toward the north by the angle.
KyVec3d ClipNormal(const KyGeometry& geometry, float angle) {
  const KyPoint2d middle = geometry.GetGeoBounds().CenterPoint();
  const KyLocalFrame frame = KyMath::FrameAt(middle.x, middle.y);
  const double lean = glm::radians(static_cast<double>(angle));
  return frame.up * std::cos(lean) + frame.north * std::sin(lean);
}

}  // namespace

void PaintFeature(KyBatch& batch, KyRenderArgs& args, const KyFeature& feature) {
  const KyGeometry& geometry = *feature.GetGeometry();
  const KyFeatureAnimation& animation = feature.GetAnimation();
  if (animation.clipGrowth >= 1) return PaintGeometry(batch, args, feature, geometry);

  auto& solids = batch.Get<KySolids>();
  auto& models = batch.Get<KyModels>();
  const KySolids::Mark solidsMark = solids.GetMark();
  const KyModels::Mark modelsMark = models.GetMark();
  PaintGeometry(batch, args, feature, geometry);

  // The plane rises from the bodies' foot to their top as the growth goes from 0 to 1.
  KyClipExtent extent{ClipNormal(geometry, animation.clipAngle)};
  solids.Measure(solidsMark, extent);
  models.Measure(modelsMark, extent);
  if (extent.IsEmpty()) return;
  const KyClipPlane plane{extent.normal,
                          extent.least + (extent.greatest - extent.least) * animation.clipGrowth};
  solids.Clip(solidsMark, plane);
  models.Clip(modelsMark, plane);
}

}  // namespace KyC
