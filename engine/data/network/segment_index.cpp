/*
 * Finds the lines near a place and cuts or measures their paths. Paths are split into straight
 * segments between ground positions, which a spatial tree holds by their bounding boxes. VisitNear
 * gives the nearest foot on each line within reach, and CutAt takes such a foot to divide the path
 * in two. When a line changes, its old path has to be removed and the new one inserted, or the
 * feet will refer to segments that are gone.
 */
#include "engine/data/network/segment_index.h"

#include <boost/geometry.hpp>
#include <boost/iterator/function_output_iterator.hpp>

#include "engine/common/geodesy.h"
#include "engine/data/network/snapping.h"

namespace KyC {
namespace bgi = boost::geometry::index;

// Projects the place on the line and clamps the result to the segment. From (0, 0, 0) to (10, 0,
// 0), the place (4, 3, 0) gives 40 / 100 = 0.4, and (14, 3, 0) gives 1. A segment without length
// gives 0, which avoids a division by zero.
double ShareAlong(const KyVec3d& from, const KyVec3d& to, const KyVec3d& place) {
  const KyVec3d along = to - from;
  const double squared = glm::dot(along, along);
  return squared > 0 ? std::clamp(glm::dot(place - from, along) / squared, 0.0, 1.0) : 0.0;
}

KySegmentIndex::KySegmentIndex(const std::vector<std::pair<LineId, const KyPath*>>& lines) {
  std::vector<Entry> entries;
  for (const auto& [line, path] : lines) Cut(line, *path, entries);
  tree_ = decltype(tree_)(entries.begin(), entries.end());
}

void KySegmentIndex::Cut(LineId line, const KyPath& path, std::vector<Entry>& entries) {
  // A path of four places gives three segments, and one with fewer than two gives none. Adding to
  // the index, not subtracting from the size, keeps an empty path from wrapping around.
  for (std::size_t index = 0; index + 1 < path.size(); ++index) {
    const KyVec3d from = GroundPosition(path[index]);
    const KyVec3d to = GroundPosition(path[index + 1]);
    const KyVec3d low = glm::min(from, to);
    const KyVec3d high = glm::max(from, to);
    entries.push_back({Box({low.x, low.y, low.z}, {high.x, high.y, high.z}), {line, index, from, to}});
  }
}

void KySegmentIndex::Insert(LineId line, const KyPath& path) {
  std::vector<Entry> entries;
  Cut(line, path, entries);
  for (const Entry& entry : entries) tree_.insert(entry);
}

// The tree removes entries by equality, so the path must be the very one that was inserted; it is
// cut again to make the same entries.
void KySegmentIndex::Remove(LineId line, const KyPath& path) {
  std::vector<Entry> entries;
  Cut(line, path, entries);
  for (const Entry& entry : entries) tree_.remove(entry);
}

void KySegmentIndex::VisitNear(const KyPoint3d& place, double reach,
                               const std::function<void(LineId, const KyFootOnLine&)>& visit) const {
  const KyVec3d at = GroundPosition(place);
  const Box around({at.x - reach, at.y - reach, at.z - reach}, {at.x + reach, at.y + reach, at.z + reach});
  // The nearest foot on each line, in the order the lines were first met. A small reach meets few lines,
  // so a list searched from the start beats a map.
  std::vector<std::pair<LineId, KyFootOnLine>> nearest;
  tree_.query(bgi::intersects(around), boost::make_function_output_iterator([&](const Entry& entry) {
                const Segment& segment = entry.second;
                const double share = ShareAlong(segment.from, segment.to, at);
                const double distance = glm::distance(segment.from + (segment.to - segment.from) * share, at);
                // The box is only a first sieve. With a reach of 1, a foot 0.9 away along both x
                // and y lies in the box, yet its distance is about 1.27.
                if (distance > reach) return;
                const KyFootOnLine foot{segment.index, share, distance};
                const auto found = std::find_if(nearest.begin(), nearest.end(),
                                                [&](const auto& kept) { return kept.first == segment.line; });
                if (found == nearest.end()) {
                  nearest.emplace_back(segment.line, foot);
                } else if (distance < found->second.distance) {
                  found->second = foot;
                }
              }));
  // The visits start after the query has ended and read from a local list, so a visitor may insert
  // or remove lines.
  for (const auto& [line, foot] : nearest) visit(line, foot);
}

KyPoint3d PlaceAlong(const KyPoint3d& from, const KyPoint3d& to, double share) {
  const KyPoint3d place = KyMath::PlaceBetween(from, to, share);
  if (KyMath::IsFinite(place)) return place;
  // Two places at a pole name one place, which leaves the great circle between them open.
  KyPoint3d nearer = share < 0.5 ? from : to;
  // The height is still interpolated: with heights 10 and 20 and a share of 0.25, the result is
  // the first place at height 12.5.
  nearer.z = std::lerp(from.z, to.z, share);
  return nearer;
}

std::pair<KyPath, KyPath> CutAt(const KyPath& path, const KyFootOnLine& foot) {
  // The foot's segment must have an end, so segment + 1 must be an index of the path. For A, B, C,
  // D and segment 1, next is C: a share of 0 gives A, B and B, C, D; a share of 1 gives A, B, C
  // and C, D; any share between adds the new place to both. A cut at the very start leaves A alone
  // in the first part.
  const auto next = path.begin() + static_cast<std::ptrdiff_t>(foot.segment) + 1;
  KyPath before(path.begin(), next);
  KyPath after(next, path.end());
  // A cut at a place of the path keeps that place once on each side.
  if (foot.share <= 0) {
    after.insert(after.begin(), before.back());
  } else if (foot.share >= 1) {
    before.push_back(after.front());
  } else {
    const KyPoint3d place = PlaceAlong(*(next - 1), *next, foot.share);
    before.push_back(place);
    after.insert(after.begin(), place);
  }
  return {std::move(before), std::move(after)};
}

// A path of fewer than two places, such as the part left by a cut at an end, has length 0.
double LengthOf(const KyPath& path) {
  double length = 0;
  for (std::size_t index = 0; index + 1 < path.size(); ++index) {
    length += KyGeodesy::LengthBetween(path[index], path[index + 1]);
  }
  return length;
}

}  // namespace KyC
