/*
 * Prepares a closed ring for questions about points and arcs, and sorts a polygon's rings into
 * pieces with holes. The constructor closes the chain, builds a tree of caps over runs of edges,
 * and measures the area, which also shows on which side the landmark lies. Queries walk the tree
 * and skip runs whose cap cannot matter. Locate counts crossings on the way to the landmark, and
 * the inner point, the nesting test and NestRings all rest on it.
 */
#include "engine/feature/sphere/ring.h"

#include <array>

namespace KyC {
namespace {

constexpr size_t kEdgesInLeaf = 8;

// A point is on the same side as this one if the way to it crosses the ring an even number of times. Rings do
// run through the poles, but not through a point as odd as this.
const KyVec3d kLandmark = glm::normalize(KyVec3d(-0.3826571903, -0.5372910847, -0.7516093261));

// The area of the side without the landmark, as a fan of triangles from the point opposite to it.
double AreaAwayFromLandmark(const std::vector<KyVec3d>& points) {
  double area = 0;
  for (size_t i = 1; i < points.size(); ++i) {
    const KyVec3d& a = points[i - 1];
    const KyVec3d& b = points[i];
    // Using b - a leaves the product as it is, since a x a is zero, but saves digits on short
    // edges. The triangles are signed, so parts swept back and forth cancel.
    area += 2 * std::atan2(glm::dot(kLandmark, glm::cross(a, b - a)),
                           1 + glm::dot(a, b) - glm::dot(kLandmark, a + b));
  }
  return std::abs(area);
}

}  // namespace

KySphereRing::KySphereRing(const KyPath& places) : points_(ToSpherePoints(Closed(places))) {
  if (points_.empty()) return;
  if (glm::distance(points_.front(), points_.back()) > kSphereTolerance) points_.push_back(points_.front());
  // The two may still differ by up to the tolerance, which would leave a crack in the chain.
  points_.back() = points_.front();
  AddNodes(0, points_.size() - 1);
  const double away = AreaAwayFromLandmark(points_);
  // Half the sphere is 2 pi. If 10 lies away from the landmark, the other side has 4 pi - 10,
  // about 2.57, so the ring bounds that side and holds the landmark.
  holdsLandmark_ = away > 2 * kPi;
  area_ = holdsLandmark_ ? 4 * kPi - away : away;
}

void KySphereRing::AddNodes(size_t first, size_t last) {
  const size_t index = nodes_.size();
  nodes_.push_back({KyCap::Around({&points_[first], last - first + 1}), first, last, 0});
  if (last - first > kEdgesInLeaf) {
    // The halves share a point but no edge: 20 edges become points 0 to 10 and 10 to 20.
    AddNodes(first, (first + last) / 2);
    AddNodes((first + last) / 2, last);
  }
  // Reached by index, since the recursion may have moved the nodes. With 20 edges, node 1 gets
  // next 4, which skips its halves 2 and 3.
  nodes_[index].next = nodes_.size();
}

void KySphereRing::VisitEdges(const auto& mayMatter, const auto& visit) const {
  for (size_t index = 0; index < nodes_.size();) {
    const Node& node = nodes_[index];
    const bool matters = mayMatter(node.cap);
    // Without halves, a node's next is simply the following one, which marks a leaf.
    if (matters && node.next == index + 1) {
      for (size_t i = node.first; i < node.last; ++i) visit(KyArc(points_[i], points_[i + 1]));
    }
    index = matters ? index + 1 : node.next;
  }
}

void KySphereRing::VisitEdgesNear(const KyArc& arc, const auto& visit) const {
  const KyCap reach = KyCap::Around(std::array{arc.GetFrom(), arc.GetTo()});
  const auto isNear = [&](const KyCap& cap) {
    // The distance from the arc's plane does most for a long arc, whose own cap rules out little.
    return std::abs(glm::dot(arc.GetLeft(), cap.centre)) <= cap.radius + kSphereTolerance && cap.Meets(reach);
  };
  VisitEdges(isNear, visit);
}

KySphereRing::Side KySphereRing::Locate(const KyVec3d& point) const {
  const auto holdsPoint = [&](const KyCap& cap) { return cap.Meets({point, 0}); };
  if (nodes_.empty() || !holdsPoint(nodes_[0].cap)) return Side::kOutside;

  bool onEdge = false;
  VisitEdges(holdsPoint, [&](const KyArc& edge) { onEdge = onEdge || edge.Touches(point); });
  if (onEdge) return Side::kEdge;

  bool inside = holdsLandmark_;
  const KyArc way(point, kLandmark);
  // The edge is the argument, so that a corner of the ring on the way flips the answer once, not
  // twice.
  VisitEdgesNear(way, [&](const KyArc& edge) { inside ^= way.FindCrossing(edge).has_value(); });
  return inside ? Side::kInside : Side::kOutside;
}

void KySphereRing::FindMeetings(const KyArc& arc, std::vector<KyVec3d>& meetings) const {
  VisitEdgesNear(arc, [&](const KyArc& edge) {
    // The start is enough, as the ring is closed and an edge's end starts another. A point may be
    // added twice.
    if (arc.Touches(edge.GetFrom())) meetings.push_back(edge.GetFrom());
    if (const auto crossing = arc.FindCrossing(edge)) meetings.push_back(*crossing);
  });
}

std::optional<KyVec3d> KySphereRing::FindInnerPoint() const {
  // Clear of the tolerance, so that the point does not count as on the edge. Both sides are tried,
  // as a ring may run either way round.
  constexpr double kStep = 100 * kSphereTolerance;
  for (size_t i = 1; i < points_.size(); ++i) {
    const KyVec3d middle = glm::normalize(points_[i - 1] + points_[i]);
    const KyVec3d step = KyArc(points_[i - 1], points_[i]).GetLeft() * kStep;
    for (const KyVec3d& point : {middle + step, middle - step}) {
      if (Locate(point) == Side::kInside) return point;
    }
  }
  return std::nullopt;
}

bool KySphereRing::Surrounds(const KySphereRing& other) const {
  // Being larger than the other proves that this ring's area is above 0, and so that it has a node
  // 0.
  if (!other.IsSmallerThan(*this) || other.nodes_.empty() || !nodes_[0].cap.Meets(other.nodes_[0].cap))
    return false;
  constexpr size_t kEnoughCorners = 32;
  const size_t stride = other.points_.size() / kEnoughCorners + 1;
  int inside = 0;
  int outside = 0;
  // Starts at 1 because the first point comes again at the end. With 100 points the stride is 4,
  // which tests 25 corners.
  for (size_t i = other.points_.size() > 1 ? 1 : 0; i < other.points_.size(); i += stride) {
    const Side side = Locate(other.points_[i]);
    inside += side == Side::kInside;
    outside += side == Side::kOutside;
  }
  // Corners on the edge have no vote. If all those tested lie there, a point inside the other ring
  // decides.
  if (inside + outside > 0) return inside > outside;
  const std::optional<KyVec3d> inner = other.FindInnerPoint();
  return inner && Locate(*inner) == Side::kInside;
}

std::vector<KyPolygonPiece> NestRings(const std::vector<KyPath>& parts,
                                      const std::vector<KySphereRing>& rings) {
  std::vector<KyPolygonPiece> pieces;
  std::vector<std::optional<size_t>> pieceOfOuter(rings.size());
  for (size_t ring = 0; ring < rings.size(); ++ring) {
    if (!CanBeRing(parts[ring])) continue;
    std::optional<size_t> tightest;
    for (size_t earlier = 0; earlier < ring; ++earlier) {
      const bool tighter = !tightest || rings[earlier].IsSmallerThan(rings[*tightest]);
      if (tighter && rings[earlier].Surrounds(rings[ring])) tightest = earlier;
    }
    // A ring whose tightest surrounding ring is itself a hole starts a new piece: with 0 round 1
    // round 2, ring 1 is a hole of 0 and ring 2 an island.
    if (tightest && pieceOfOuter[*tightest]) {
      pieces[*pieceOfOuter[*tightest]].holes.push_back(ring);
    } else {
      pieceOfOuter[ring] = pieces.size();
      pieces.push_back({ring, {}});
    }
  }
  return pieces;
}

}  // namespace KyC
