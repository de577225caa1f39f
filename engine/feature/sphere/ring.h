#pragma once

#include "engine/feature/geometry/polygon.h"
#include "engine/feature/sphere/arc.h"

namespace KyC {

// A closed chain of arcs round the smaller of the two areas that it bounds, prepared so that a question costs
// about the logarithm of its size.
class KySphereRing {
 public:
  enum class Side { kOutside, kEdge, kInside };

  explicit KySphereRing(const KyPath& places);

  // The last is the first again.
  const std::vector<KyVec3d>& GetPoints() const { return points_; }
  // Nothing for a ring that is thin throughout.
  std::optional<KyVec3d> FindInnerPoint() const;

  Side Locate(const KyVec3d& point) const;
  // Adds the points where the ring crosses the arc or has a corner on it.
  void FindMeetings(const KyArc& arc, std::vector<KyVec3d>& meetings) const;
  // Goes by most of the other's corners, since in real data a hole often strays over the edge that it
  // touches.
  bool Surrounds(const KySphereRing& other) const;
  bool IsSmallerThan(const KySphereRing& other) const { return area_ < other.area_; }

 private:
  // A run of edges. A long one is followed by the nodes of its two halves.
  struct Node {
    KyCap cap;
    size_t first = 0;
    size_t last = 0;
    size_t next = 0;  // the node after those of its halves
  };

  void AddNodes(size_t first, size_t last);
  void VisitEdges(const auto& mayMatter, const auto& visit) const;
  void VisitEdgesNear(const KyArc& arc, const auto& visit) const;

  std::vector<KyVec3d> points_;
  std::vector<Node> nodes_;
  double area_ = 0;
  bool holdsLandmark_ = false;
};

// Sorts a polygon's rings into outer ones and holes. There is one ring for each part.
std::vector<KyPolygonPiece> NestRings(const std::vector<KyPath>& parts,
                                      const std::vector<KySphereRing>& rings);

}  // namespace KyC
