#pragma once

#include "engine/feature/geometry/parted_geometry.h"

namespace KyC {

class KyGeoPolygon3D;

// Places are joined along great circles.
class KyGeoPolyline3D : public KyKind<KyGeoPolyline3D, KyPartedGeometry, KyGeometry::Type::kPolyline> {
 public:
  KyGeoBBox GetGeoBBox() const override;

  // False for a line without parts.
  bool Reverse();
  // False, and no change to `polygon`, unless some part can be a ring.
  bool ConvertToGeoPolygon3D(KyGeoPolygon3D& polygon) const;

  // On a sphere of that radius.
  double GetSpaceLength(bool withHeights, double radius) const;
  // The stretch between two distances along the line; null if there is none. `measure` is 0 with heights,
  // else without.
  KyRef<KyGeoPolyline3D> GetSegment(double start, double end, int measure, double radius,
                                    bool reversed) const;
  // The area within `distance` metres on the ellipsoid; null if there is none.
  KyRef<KyGeoPolygon3D> CreateBuffer(double distance, bool roundJoins, double degreesPerArcStep,
                                     bool roundEnds, bool leftSideOnly) const;
};

}  // namespace KyC
