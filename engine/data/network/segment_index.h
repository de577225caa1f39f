#pragma once

#include <boost/geometry/geometries/box.hpp>
#include <boost/geometry/geometries/point.hpp>
#include <boost/geometry/index/rtree.hpp>

#include <functional>
#include <vector>

#include "engine/common/sphere_math.h"
#include "engine/feature/geometry/parted_geometry.h"

namespace KyC {

// Where a place lies nearest on a line: on which of its straight pieces, how far along it (0 to 1), and at
// what distance, across on the ellipsoid by chord.
struct KyFootOnLine {
  std::size_t segment = 0;
  double share = 0;
  double distance = 0;
};

// The straight pieces of many lines, found by the boxes round them. Building it costs n log n, and so do n
// searches of a small reach.
class KySegmentIndex {
 public:
  using LineId = std::int64_t;

  // Packed from the start, which is faster to search than one grown piece by piece.
  explicit KySegmentIndex(const std::vector<std::pair<LineId, const KyPath*>>& lines);

  void Insert(LineId line, const KyPath& path);
  void Remove(LineId line, const KyPath& path);

  // The lines that pass within `reach` of the place, each with its nearest foot.
  void VisitNear(const KyPoint3d& place, double reach,
                 const std::function<void(LineId line, const KyFootOnLine& foot)>& visit) const;

 private:
  using Point = boost::geometry::model::point<double, 3, boost::geometry::cs::cartesian>;
  using Box = boost::geometry::model::box<Point>;
  struct Segment {
    LineId line;
    std::size_t index;
    KyVec3d from;
    KyVec3d to;
    bool operator==(const Segment& other) const { return line == other.line && index == other.index; }
  };
  using Entry = std::pair<Box, Segment>;

  static void Cut(LineId line, const KyPath& path, std::vector<Entry>& entries);

  boost::geometry::index::rtree<Entry, boost::geometry::index::rstar<16>> tree_;
};

// How far along the segment, from 0 to 1, the foot of the perpendicular from the place lies. All three are
// in metres from the earth's centre.
double ShareAlong(const KyVec3d& from, const KyVec3d& to, const KyVec3d& place);

// The place at that share of the way between two places, along the great circle.
KyPoint3d PlaceAlong(const KyPoint3d& from, const KyPoint3d& to, double share);

// Cuts the path at the foot: the places up to it, and from it on.
std::pair<KyPath, KyPath> CutAt(const KyPath& path, const KyFootOnLine& foot);
double LengthOf(const KyPath& path);

}  // namespace KyC
