/*
 * Reshapes a triangulation in place by flipping the edge between two triangles wherever the far
 * corner of one lies inside the circle around the other. Edges are numbered by triangle and
 * corner, paired with their twins by sorting, and kept on a stack while in doubt. A flip puts the
 * edges around it back on the stack, until it is empty or the budget of flips is spent. Points and
 * the number of triangles stay as they are.
 */
#include "engine/render/features/surfaces/edge_flipping.h"

#include <algorithm>

namespace KyC {
namespace {

// Bounds the work even if rounding made flips undo each other: two triangles have 6 edges, so at
// most 96 flips.
constexpr size_t kMaxFlipsPerEdge = 16;

// Whether `d` lies clearly inside the circle through the anticlockwise `a`, `b` and `c`.
bool IsInCircle(const KyVec2d& a, const KyVec2d& b, const KyVec2d& c, const KyVec2d& d) {
  // Relative to the size of the terms. For the corners of a square they are as 1, -2 and 1 and
  // cancel, so rounding alone would decide, and could flip the diagonal back and forth.
  constexpr double kNoise = 1e-7;
  const KyVec3d terms(glm::dot(a - d, a - d) * SignedArea(d, b, c),
                      glm::dot(b - d, b - d) * SignedArea(d, c, a),
                      glm::dot(c - d, c - d) * SignedArea(d, a, b));
  return terms.x + terms.y + terms.z > kNoise * glm::length(terms);
}

// Edge 3t + i leads from corner i of triangle t to its next corner. Its twin is the same edge in the
// neighbour.
class EdgeFlipper {
 public:
  EdgeFlipper(const std::vector<KyVec2d>& points, KyTriangles& triangles)
      : points_(points), triangles_(triangles), twins_(3 * triangles.size(), kNone) {
    FindTwins();
  }

  void Run() {
    for (size_t flipsLeft = kMaxFlipsPerEdge * twins_.size(); flipsLeft > 0 && !doubtful_.empty();) {
      const size_t edge = doubtful_.back();
      doubtful_.pop_back();
      if (!ShouldFlip(edge)) continue;
      Flip(edge);
      --flipsLeft;
    }
  }

 private:
  static constexpr size_t kNone = SIZE_MAX;

  // Stays within the triangle: after edges 3 and 4 comes 5, and after 5 comes 3 again.
  static size_t Next(size_t edge) { return edge % 3 == 2 ? edge - 2 : edge + 1; }
  static size_t Previous(size_t edge) { return Next(Next(edge)); }
  std::uint32_t& Start(size_t edge) const { return triangles_[edge / 3][edge % 3]; }

  void FindTwins() {
    std::vector<std::pair<std::uint64_t, size_t>> byEnds(twins_.size());
    for (size_t edge = 0; edge < twins_.size(); ++edge) {
      const auto [low, high] = std::minmax(Start(edge), Start(Next(edge)));
      // The lower end goes first, so that an edge from 7 to 3 gets the same key as one from 3 to 7
      // and sorts next to it.
      byEnds[edge] = {std::uint64_t{low} << 32 | high, edge};
    }
    std::sort(byEnds.begin(), byEnds.end());
    for (size_t i = 1; i < byEnds.size(); ++i) {
      const size_t edge = byEnds[i - 1].second;
      const size_t twin = byEnds[i].second;
      // Twins must run in opposite directions, and an edge that already has one keeps it if more
      // edges share its ends.
      if (byEnds[i - 1].first == byEnds[i].first && twins_[edge] == kNone && Start(edge) != Start(twin)) {
        Link(edge, twin);
      }
    }
  }

  // One of the two is enough on the stack, as either leads to the same pair of triangles. On the
  // rim there is no twin and nothing to flip.
  void Link(size_t edge, size_t twin) {
    twins_[edge] = twin;
    if (twin == kNone) return;
    twins_[twin] = edge;
    doubtful_.push_back(edge);
  }

  bool ShouldFlip(size_t edge) const {
    if (twins_[edge] == kNone) return false;
    const KyVec2d& a = points_[Start(edge)];
    const KyVec2d& b = points_[Start(Next(edge))];
    const KyVec2d& own = points_[Start(Previous(edge))];
    const KyVec2d& opposite = points_[Start(Previous(twins_[edge]))];
    // Both triangles that the flip would make must be anticlockwise; where the two form no convex
    // quadrilateral, one would turn over.
    return IsInCircle(a, b, own, opposite) && SignedArea(opposite, b, own) > 0 &&
           SignedArea(own, a, opposite) > 0;
  }

  // With a = 0, b = 1, own = 2 and opposite = 3, triangles {0, 1, 2} and {1, 0, 3} become {3, 1,
  // 2} and {2, 0, 3}. The outer neighbours are read first, because linking overwrites them.
  void Flip(size_t edge) {
    const size_t twin = twins_[edge];
    const size_t outerOfEdge = twins_[Previous(edge)];
    const size_t outerOfTwin = twins_[Previous(twin)];
    Start(edge) = Start(Previous(twin));
    Start(twin) = Start(Previous(edge));
    Link(edge, outerOfTwin);
    Link(twin, outerOfEdge);  // NOLINT(readability-suspicious-call-argument): the twin takes it over
    Link(Previous(edge), Previous(twin));
    // These two keep their twins but face a new corner, so they need another look. Link has
    // already added the others.
    doubtful_.insert(doubtful_.end(), {Next(edge), Next(twin)});
  }

  const std::vector<KyVec2d>& points_;
  KyTriangles& triangles_;
  std::vector<size_t> twins_;
  std::vector<size_t> doubtful_;
};

}  // namespace

void FlipSlivers(const std::vector<KyVec2d>& points, KyTriangles& triangles) {
  EdgeFlipper(points, triangles).Run();
}

}  // namespace KyC
