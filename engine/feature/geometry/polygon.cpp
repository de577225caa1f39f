/*
 * Sorts a polygon's parts into outer rings with holes, and turns them into water or outlines.
 */
#include "engine/feature/geometry/polygon.h"

#include "engine/feature/geometry/polyline.h"
#include "engine/feature/geometry/water.h"
#include "engine/feature/sphere/boxes.h"
#include "engine/feature/sphere/ring.h"

namespace KyC {

std::vector<KyPolygonPiece> KyGeoPolygon3D::GetPieces() const {
  const std::vector<KyPath>& parts = GetParts();
  // A lone ring has nothing to nest in, so it is piece 0 without holes.
  if (parts.size() == 1 && CanBeRing(parts[0])) return {{0, {}}};
  return NestRings(parts, {parts.begin(), parts.end()});
}

KyGeoBBox KyGeoPolygon3D::GetGeoBBox() const { return KyBoxUnion::Of(GetParts(), BoxOfRing); }

bool KyGeoPolygon3D::ConvertToGeoWater(KyGeoWater& water) const {
  if (GetParts().empty()) return false;
  ConvertTo(water, GetParts());
  return true;
}

bool KyGeoPolygon3D::ConvertToGeoPolyline3D(KyGeoPolyline3D& polyline) const {
  if (GetParts().empty()) return false;
  std::vector<KyPath> outlines = GetParts();
  for (KyPath& outline : outlines) {
    // A line does not close itself, so the first place is repeated: three corners become four
    // places. Parts too short for a ring pass unchanged.
    if (CanBeRing(outline)) outline = Closed(std::move(outline));
  }
  ConvertTo(polyline, std::move(outlines));
  return true;
}

}  // namespace KyC
