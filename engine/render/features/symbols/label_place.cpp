/*
 * Finds the one place on the globe at which a geometry's label points. LabelPlaceOf first makes
 * sure that there is a place at all, which the helpers rely on, and then goes by the kind of
 * geometry. Lines are measured along their longest part. Polygons get a middle from vectors, free
 * of trouble at the 180th meridian, which is then moved along its parallel into the interior.
 */
#include "engine/render/features/symbols/label_place.h"

#include <algorithm>

#include "engine/common/sphere_math.h"
#include "engine/feature/geometry/multi_geometry.h"
#include "engine/feature/geometry/polygon.h"
#include "engine/feature/geometry/polyline.h"

namespace KyC {
namespace {

double LengthOf(const KyPath& path) {
  double length = 0;
  for (size_t i = 1; i < path.size(); ++i) length += KyMath::DistanceBetween(path[i - 1], path[i]);
  return length;
}

// Needs at least one part. An empty part counts as -1, so that even a single point, of length 0,
// wins over it; of equals the first wins.
const KyPath& LongestOf(const std::vector<KyPath>& parts) {
  std::vector<double> lengths;
  lengths.reserve(parts.size());
  for (const KyPath& part : parts) lengths.push_back(part.empty() ? -1 : LengthOf(part));
  return parts[std::max_element(lengths.begin(), lengths.end()) - lengths.begin()];
}

KyPoint3d MiddleOf(const KyPath& path) {
  // What is left to walk. Steps of 4, 4 and 2 leave 5, then 1, so the place is a quarter along the
  // second step. A path of one point falls through to its end.
  double left = LengthOf(path) / 2;
  for (size_t i = 1; i < path.size(); ++i) {
    const double step = KyMath::DistanceBetween(path[i - 1], path[i]);
    if (step > left) return KyMath::PlaceBetween(path[i - 1], path[i], left / step);
    left -= step;
  }
  return path.back();
}

// The degrees east of `through` at which the rings cross its parallel, in order.
std::vector<double> CrossingsOf(const std::vector<KyPath>& rings, const KyPoint3d& through) {
  // The short way round: from 179 to -179 is 2 degrees, not -358.
  const auto eastward = [](double from, double to) {
    return KyMath::WrapTo180(KyMath::WrapTo180(to) - KyMath::WrapTo180(from));
  };
  std::vector<double> crossings;
  for (const KyPath& ring : rings) {
    for (size_t i = 0; i < ring.size(); ++i) {
      const KyPoint3d& from = ring[i];
      const KyPoint3d& to = ring[(i + 1) % ring.size()];
      // A vertex on the parallel counts as below it, so a closed ring changes sides an even number
      // of times and its crossings pair up.
      if ((from.y > through.y) == (to.y > through.y)) continue;
      const double share = (through.y - from.y) / (to.y - from.y);
      if (std::isfinite(share))
        crossings.push_back(eastward(through.x, from.x) + share * eastward(from.x, to.x));
    }
  }
  std::sort(crossings.begin(), crossings.end());
  return crossings;
}

// The middle of the widest stretch inside, on the parallel through the middle of the largest ring.
KyPoint3d InsideOf(const std::vector<KyPath>& rings) {
  const KyPath& largest = LongestOf(rings);
  KyVec3d sum(0);
  double top = largest.front().z;
  double turned = 0;
  for (size_t i = 0; i < largest.size(); ++i) {
    const KyPoint3d& next = largest[(i + 1) % largest.size()];
    const KyVec3d from = KyMath::UpAt(largest[i]);
    const KyVec3d to = KyMath::UpAt(next);
    // Weighted by the edge's length, so that a stretch with many vertices does not pull the middle
    // towards it.
    sum += (from + to) * glm::distance(from, to);
    top = std::max(top, next.z);
    // The turn about the earth's axis. It adds up to about a full turn for a ring round a pole,
    // and to about none for others.
    turned += std::atan2(glm::cross(from, to).z, from.x * to.x + from.y * to.y);
  }
  // No direction to go by, as when the ring's points coincide.
  if (sum == KyVec3d(0)) return largest.front();
  KyPoint3d place = KyMath::ToPlace(glm::normalize(sum) * (kEarthRadius + top));
  if (std::abs(turned) > kPi) return place;  // round a pole, where a parallel may lie wholly inside

  const std::vector<double> crossings = CrossingsOf(rings, place);
  double widest = 0;
  double shift = 0;
  // In order, the crossings enter and leave by turns, so the stretches inside end at odd indices,
  // and holes split them. Crossings at -6, -2, 1 and 9 give widths of 4 and 8, and a shift of 5.
  for (size_t i = 1; i < crossings.size(); i += 2) {
    if (crossings[i] - crossings[i - 1] <= widest) continue;
    widest = crossings[i] - crossings[i - 1];
    shift = crossings[i] - widest / 2;
  }
  place.x += shift;
  return place;
}

}  // namespace

std::optional<KyPoint3d> LabelPlaceOf(const KyGeometry& geometry) {
  bool hasPlaces = false;
  geometry.VisitPlaces([&](const KyPoint3d&) { hasPlaces = true; });
  if (!hasPlaces) return std::nullopt;
  if (const auto* line = dynamic_cast<const KyGeoPolyline3D*>(&geometry))
    return MiddleOf(LongestOf(line->GetParts()));
  if (const auto* area = dynamic_cast<const KyGeoPolygon3D*>(&geometry)) return InsideOf(area->GetParts());
  // The first member speaks for the whole group.
  if (const auto* multi = dynamic_cast<const KyGeoMultiGeometry*>(&geometry))
    return LabelPlaceOf(*multi->GetMembers().front().get());
  const KyGeoBBox box = geometry.GetGeoBBox();
  const KyPoint3d center = box.GetCenterPoint();
  return KyPoint3d{center.x, center.y, box.GetMaxZ()};
}

}  // namespace KyC
