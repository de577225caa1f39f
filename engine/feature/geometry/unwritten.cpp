/*
 * Empty bodies for geometry operations: they change nothing and return false, 0 or null, which
 * callers can't tell from a real lack of a result. A program can link one definition of each
 * member.
 */
#include "engine/feature/geometry/polyline.h"
#include "engine/feature/geometry/water.h"

namespace KyC {
void KyGeometry::Scale(double, double, double) {}
void KyGeometry::Rotate(double, double, double) {}
bool KyGeoPolyline3D::Reverse() { return false; }
bool KyGeoPolyline3D::ConvertToGeoPolygon3D(KyGeoPolygon3D&) const { return false; }
double KyGeoPolyline3D::GetSpaceLength(bool, double) const { return 0; }
KyRef<KyGeoPolyline3D> KyGeoPolyline3D::GetSegment(double, double, int, double, bool) const {
  return nullptr;
}
KyRef<KyGeoPolygon3D> KyGeoPolyline3D::CreateBuffer(double, bool, double, bool, bool) const {
  return nullptr;
}
bool KyGeoPolygon3D::Finds(const KyGeometry&, bool) const { return false; }
}  // namespace KyC
