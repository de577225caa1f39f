#pragma once

#include <span>
#include <vector>

#include "engine/common/sphere_math.h"

// Measures on the WGS 84 ellipsoid, though the globe is drawn as a sphere: a place's longitude and latitude
// are geodetic, and its height is above the ellipsoid.
namespace KyC::KyGeodesy {

inline constexpr double kEquatorRadius = 6378137;
inline constexpr double kFlattening = 1 / 298.257223563;

// Along the shortest way on the ellipsoid between the places, heights left out.
double LengthBetween(const KyPoint3d& from, const KyPoint3d& to);
// `pieces` + 1 places evenly along that way, both ends among them, with the height in proportion.
std::vector<KyPoint3d> PlacesAlong(const KyPoint3d& from, const KyPoint3d& to, int pieces);

// Earth-centred: x toward longitude 0, z toward the north pole.
KyVec3d ToCartesian(const KyPoint3d& place);
// In a straight line through space, heights included.
double SpaceLengthBetween(const KyPoint3d& from, const KyPoint3d& to);

// Inside a ring of places joined by the shortest ways, whichever way round it runs, closed or not. Of the two
// parts that a ring divides the ellipsoid into, it is the smaller.
double AreaInside(std::span<const KyPoint3d> ring);

}  // namespace KyC::KyGeodesy
