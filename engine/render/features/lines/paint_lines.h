#pragma once

#include "engine/feature/geometry/polyline.h"
#include "engine/feature/styles/line_styles.h"
#include "engine/render/features/paint.h"

namespace KyC {

void PaintPolyline(const KyPaint& paint, const KyGeoPolyline3D& polyline);
// One row of places of the geometry, such as the outline of a ring, with its vertices and arrows.
void PaintPath(const KyPaint& paint, const KyPath& path, bool closed, const KyLineStyle3D& style);

}  // namespace KyC
