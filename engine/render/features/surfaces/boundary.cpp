#include "engine/render/features/surfaces/boundary.h"

#include <algorithm>
#include <numeric>

namespace KyC {
namespace {

using Ring = std::vector<std::uint32_t>;

Ring OrientedRing(const std::vector<KyVec2d>& points, std::uint32_t begin, std::uint32_t end,
                  bool anticlockwise) {
  Ring ring(end - begin);
  std::iota(ring.begin(), ring.end(), begin);
  double area = 0;
  for (std::uint32_t i = begin + 2; i < end; ++i) area += SignedArea(points[begin], points[i - 1], points[i]);
  if ((area > 0) != anticlockwise) std::reverse(ring.begin(), ring.end());
  return ring;
}

// Answers the new corner.
std::uint32_t InsertAfter(KyBoundary& boundary, std::uint32_t corner, std::uint32_t point, KyVec2d at) {
  const auto added = static_cast<std::uint32_t>(boundary.size());
  const std::uint32_t next = boundary[corner].next;
  boundary.push_back({at, point, corner, next});
  return boundary[corner].next = boundary[next].previous = added;
}

// Whether the way from the corner to `target` starts inside the area.
bool OpensToward(const KyBoundary& boundary, const KyBoundaryCorner& corner, const KyVec2d& target) {
  const KyVec2d& before = boundary[corner.previous].at;
  const KyVec2d& after = boundary[corner.next].at;
  const bool leftOfFirst = SignedArea(before, corner.at, target) >= 0;
  const bool leftOfSecond = SignedArea(corner.at, after, target) >= 0;
  return SignedArea(before, corner.at, after) > 0 ? leftOfFirst && leftOfSecond : leftOfFirst || leftOfSecond;
}

struct Hit {
  KyVec2d at;
  std::uint32_t corner;  // the right end of the edge
};

// Where the way to the right from `from` first leaves the area.
std::optional<Hit> CastRight(const KyBoundary& boundary, const KyVec2d& from) {
  std::optional<Hit> hit;
  for (const KyBoundaryCorner& corner : boundary) {
    const KyVec2d& low = boundary[corner.previous].at;
    const KyVec2d& high = corner.at;
    if (low.y > from.y || high.y < from.y || low.y == high.y) continue;
    const double x = std::lerp(low.x, high.x, (from.y - low.y) / (high.y - low.y));
    if (x < from.x || (hit && x >= hit->at.x)) continue;
    hit = Hit{{x, from.y}, low.x > high.x ? corner.previous : boundary[corner.previous].next};
  }
  return hit;
}

// A corner in plain sight of `from`: the end of the edge that was hit, unless others stand before it. Of
// those, the one closest to the ray's direction is hidden by none.
std::uint32_t VisibleCorner(const KyBoundary& boundary, const KyVec2d& from, const Hit& hit) {
  KyVec2d first = hit.at;
  KyVec2d second = boundary[hit.corner].at;
  const double reach = second.x;
  if (second.y < first.y) std::swap(first, second);

  std::uint32_t best = hit.corner;
  std::pair<double, double> leastSlopeAndX{INFINITY, INFINITY};
  for (std::uint32_t i = 0; i < boundary.size(); ++i) {
    const KyVec2d& at = boundary[i].at;
    if (at.x < from.x || at.x > reach || !IsInTriangle(at, from, first, second)) continue;
    const std::pair slopeAndX{at == from ? 0 : std::abs(at.y - from.y) / (at.x - from.x), at.x};
    if (slopeAndX >= leastSlopeAndX || !OpensToward(boundary, boundary[i], from)) continue;
    leastSlopeAndX = slopeAndX;
    best = i;
  }
  return best;
}

// `hole` starts at its rightmost point.
void Bridge(KyBoundary& boundary, const std::vector<KyVec2d>& points, Ring hole) {
  const std::optional<Hit> hit = CastRight(boundary, points[hole.front()]);
  if (!hit) return;
  std::uint32_t corner = VisibleCorner(boundary, points[hole.front()], *hit);
  hole.insert(hole.end(), {hole.front(), boundary[corner].point});
  for (const std::uint32_t point : hole) corner = InsertAfter(boundary, corner, point, points[point]);
}

}  // namespace

KyBoundary JoinRings(const std::vector<KyVec2d>& points, const std::vector<std::uint32_t>& ringEnds) {
  const Ring outer = OrientedRing(points, 0, ringEnds.front(), true);
  KyBoundary boundary{{points[outer[0]], outer[0], 0, 0}};
  boundary.reserve(points.size() + 2 * ringEnds.size());
  for (std::uint32_t i = 1; i < outer.size(); ++i) InsertAfter(boundary, i - 1, outer[i], points[outer[i]]);

  const auto isLeftOf = [&](std::uint32_t a, std::uint32_t b) { return points[a].x < points[b].x; };
  std::vector<Ring> holes;
  for (size_t i = 1; i < ringEnds.size(); ++i) {
    Ring& hole = holes.emplace_back(OrientedRing(points, ringEnds[i - 1], ringEnds[i], false));
    std::rotate(hole.begin(), std::max_element(hole.begin(), hole.end(), isLeftOf), hole.end());
  }
  // From right to left, so that no bridge crosses a hole that is still to come.
  std::sort(holes.begin(), holes.end(), [&](const Ring& a, const Ring& b) { return isLeftOf(b[0], a[0]); });
  for (Ring& hole : holes) Bridge(boundary, points, std::move(hole));
  return boundary;
}

}  // namespace KyC
