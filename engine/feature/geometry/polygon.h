#pragma once

#include "engine/feature/geometry/parted_geometry.h"

namespace KyC {

class KyGeoPolyline3D;
class KyGeoWater;

inline bool IsClosed(const KyPath& path) { return path.size() > 1 && path.front() == path.back(); }
inline bool CanBeRing(const KyPath& path) { return path.size() >= (IsClosed(path) ? 4 : 3); }
inline KyPath Closed(KyPath path) {
  if (!path.empty() && !IsClosed(path)) path.push_back(path.front());
  return path;
}

// An outer ring and the holes in it, as indexes of a polygon's parts.
struct KyPolygonPiece {
  size_t outer;
  std::vector<size_t> holes;
};

// Each part is a ring, closed or not, in either direction, round the smaller of the two areas that it bounds.
// A part inside an earlier outer ring is a hole in it; any other, also one inside a hole, is a further outer
// ring.
class KyGeoPolygon3D : public KyKind<KyGeoPolygon3D, KyPartedGeometry, KyGeometry::Type::kPolygon> {
 public:
  // Parts that cannot be rings are in no piece.
  std::vector<KyPolygonPiece> GetPieces() const;

  KyGeoBBox GetGeoBBox() const override;

  // False, and no change to the target, for a polygon without parts.
  bool ConvertToGeoWater(KyGeoWater& water) const;
  bool ConvertToGeoPolyline3D(KyGeoPolyline3D& polyline) const;
};

// An image laid on the ground, north up, over the bounds of its ring. Only a file can give it either.
class KyGeoGroundOverlay
    : public KyKind<KyGeoGroundOverlay, KyGeoPolygon3D, KyGeometry::Type::kGroundOverlay> {
 public:
  const KyString& GetImagePath() const { return imagePath_; }

  static void Fields(auto&& visit) {
    KyGeoPolygon3D::Fields(visit);
    visit("imagePath", &KyGeoGroundOverlay::imagePath_);
  }

 private:
  KyString imagePath_;
};

}  // namespace KyC
