#pragma once

#include "engine/feature/sphere/ring.h"

namespace KyC {

// What a polygon covers, its edges included, prepared for testing many geometries. Heights do not count.
class KySphereArea {
 public:
  explicit KySphereArea(const KyGeoPolygon3D& polygon);

  // A geometry without places is in no area.
  bool Holds(const KyGeometry& geometry) const;
  bool Touches(const KyGeometry& geometry) const;

 private:
  using Chain = std::vector<KyVec3d>;

  bool Covers(const KyVec3d& point) const;
  bool Holds(const Chain& chain) const;
  bool Touches(const Chain& chain) const;
  // Where the arc meets an edge.
  Chain FindMeetings(const KyArc& arc) const;

  std::vector<KySphereRing> rings_;
  std::vector<KyPolygonPiece> pieces_;
  Chain gaps_;  // a point in each hole
};

}  // namespace KyC
