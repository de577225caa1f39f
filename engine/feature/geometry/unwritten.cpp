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
std::vector<KyPolygonPiece> KyGeoPolygon3D::GetPieces() const {
  if (GetParts().empty() || GetParts()[0].size() < 3) return {};
  KyPolygonPiece piece{0, {}};
  for (size_t i = 1; i < GetParts().size(); ++i) {
    if (GetParts()[i].size() >= 3) piece.holes.push_back(i);
  }
  return {piece};
}
bool KyGeoPolygon3D::Finds(const KyGeometry&, bool) const { return false; }
bool KyGeoPolygon3D::ConvertToGeoWater(KyGeoWater&) const { return false; }
bool KyGeoPolygon3D::ConvertToGeoPolyline3D(KyGeoPolyline3D&) const { return false; }
}  // namespace KyC
