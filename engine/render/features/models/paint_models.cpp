#include "engine/render/features/models/paint_models.h"

#include "engine/common/local_axes.h"
#include "engine/feature/geometry/stand_in.h"
#include "engine/feature/model/gltf_reader.h"
#include "engine/render/features/models/models.h"
#include "engine/render/features/models/stock_models.h"

namespace KyC {
namespace {

constexpr KyColor3 kConeColor{1, 0.42f, 0.21f};

void PaintBody(const KyPaint& paint, const KyPoint3d& place, const KyModelPtr& model, double scale,
               const KyColor3& color, const KyStyle3D& style) {
  // The negated test turns away a scale of NaN as well as zero and negative ones.
  if (!model || !(scale > 0)) return;
  KyEntityStyle3D look;
  look.SetEntityColor(color);
  look.SetUsingDepthTest(style.IsUsingDepthTest());
  paint.batch.Get<KyModels>().Add(paint, model, paint.ToWorld(place), KyMath::AxesAt(place) * scale, look);
}

}  // namespace

void PaintModel(const KyPaint& paint, const KyGeoModel& model) {
  const KyModelPtr& data = model.GetDataToDraw();
  if (!data) return;
  const glm::dmat3 toWorld = KyMath::AxesAt(model.GetPosition());
  const auto [east, north, up] = model.GetOffsetMeters();
  // The offset runs along the local east, north and up, so it must be turned into world space
  // before it is added.
  const KyVec3d origin = paint.ToWorld(model.GetPosition()) + toWorld * KyVec3d(east, north, up);
  // The model's own axes apply first, then the local ones.
  paint.batch.Get<KyModels>().Add(paint, data, origin, toWorld * model.GetAxes(),
                                  paint.StyleOrDefault<KyEntityStyle3D>());
}

void PaintModelPoint(const KyPaint& paint, const KyPoint3d& place, const KyModelPointStyle3D& style) {
  const KyString& path = style.GetModelPath();
  if (path.IsEmpty())
    return PaintBody(paint, place, GetConeModel(), style.GetModelScale(), kConeColor, style);
  PaintBody(paint, place, GetModelFiles().Get(path), style.GetModelScale(), KyColor3(), style);
}

void PaintBall(const KyPaint& paint, const KyPoint3d& place, const KyGeometryPointStyle3D& style) {
  // The stock ball has radius 1, so the style's radius serves directly as the scale.
  PaintBody(paint, place, GetBallModel(), style.GetRadius(), style.GetColor(), style);
}

void PaintTraveller(const KyPaint& paint) {
  if (const KyRef<KyGeometry> standIn = MakeStandIn(paint.geometry)) {
    PaintGeometry(paint.batch, paint.args, paint.feature, *standIn, paint.style);
  }
}

}  // namespace KyC
