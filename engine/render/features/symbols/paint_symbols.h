#pragma once

#include "engine/feature/geometry/point.h"
#include "engine/feature/styles/point_styles.h"
#include "engine/render/features/paint.h"

namespace KyC {

void PaintPoint(const KyPaint& paint, const KyGeoPoint3D& point);
// A point without text at a place of the geometry, such as a vertex of a line.
void PaintPlace(const KyPaint& paint, const KyPoint3d& place, const KyPointStyle3D& style);
void PaintLabel(const KyPaint& paint, const KyLabel& label);

}  // namespace KyC
