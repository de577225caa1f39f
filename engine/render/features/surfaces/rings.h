#pragma once

#include "engine/common/sphere_math.h"
#include "engine/feature/geometry/polygon.h"

namespace KyC {

// An outer ring, then its holes. Each has three places or more, and does not repeat the first at its end.
using KyRings = std::vector<KyPath>;
// Points in world space.
using KyChain = std::vector<KyVec3d>;

// The pieces of the polygon as they are drawn. Flat maps make a ring round a pole run to the pole and back
// along one meridian: that cut is left out.
std::vector<KyRings> RingsOf(const KyGeoPolygon3D& polygon);

// The places, whose heights are absolute, with enough points between them that straight lines follow the
// globe.
// Where those fall does not depend on the heights.
KyChain ChainThrough(const KyPath& path, bool closed);
// The point at `share` of the way along the great circle, with the height in proportion.
KyVec3d PointBetween(const KyVec3d& from, const KyVec3d& to, double share);

// The direction to the middle of the smaller area that the ring bounds.
KyVec3d CenterOf(const KyChain& ring);
// It points to the side from which the ring runs anticlockwise. Its length is twice the area seen from there.
KyVec3d NormalOf(const KyChain& ring);

}  // namespace KyC
