#pragma once

#include "engine/feature/geometry/water.h"
#include "engine/render/features/paint.h"

namespace KyC {

void PaintPolygon(const KyPaint& paint, const KyGeoPolygon3D& polygon);
void PaintWater(const KyPaint& paint, const KyGeoWater& water);
void PaintGroundOverlay(const KyPaint& paint, const KyGeoGroundOverlay& overlay);
// The body and the tail. The head is the geometry's own drawing.
void PaintExtrusion(const KyPaint& paint, const KyExtrudeStyle& extrusion);

}  // namespace KyC
