#include "engine/render/features/models/paint_models.h"

namespace KyC {

void PaintModel(const KyPaint&, const KyGeoModel&) {}
void PaintModelPoint(const KyPaint&, const KyPoint3d&, const KyModelPointStyle3D&) {}
void PaintBall(const KyPaint&, const KyPoint3d&, const KyGeometryPointStyle3D&) {}
void PaintTraveller(const KyPaint&) {}

}  // namespace KyC
