/*
 * Defines the four surface painters with empty bodies, so that calls which reach them draw
 * nothing.
 */
#include "engine/render/features/surfaces/paint_surfaces.h"

namespace KyC {

void PaintPolygon(const KyPaint&, const KyGeoPolygon3D&) {}
void PaintWater(const KyPaint&, const KyGeoWater&) {}
void PaintGroundOverlay(const KyPaint&, const KyGeoGroundOverlay&) {}
void PaintExtrusion(const KyPaint&, const KyExtrudeStyle&) {}

}  // namespace KyC
