#pragma once

#include "engine/feature/geometry/model.h"
#include "engine/feature/styles/point_styles.h"
#include "engine/render/features/paint.h"

namespace KyC {

void PaintModel(const KyPaint& paint, const KyGeoModel& model);
// The point styles that are bodies rather than symbols.
void PaintModelPoint(const KyPaint& paint, const KyPoint3d& place, const KyModelPointStyle3D& style);
void PaintBall(const KyPaint& paint, const KyPoint3d& place, const KyGeometryPointStyle3D& style);
// A dynamic point, marker or route, where it has got to.
void PaintTraveller(const KyPaint& paint);

}  // namespace KyC
