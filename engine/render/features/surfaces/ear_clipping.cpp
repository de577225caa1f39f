/*
 * Triangulates a flat boundary by cutting off one corner at a time and linking its two neighbours
 * to each other. Candidate cuts wait in a priority queue and are never searched for or erased: a
 * cut counts only while its version equals the corner's entry in versions_, and an outdated one is
 * dropped when it is popped. A list of corners sorted along one axis keeps the ear test to those
 * within the triangle's reach.
 */
#include "engine/render/features/surfaces/ear_clipping.h"

#include <algorithm>
#include <queue>
#include <tuple>

namespace KyC {
namespace {

// Cuts off one corner after the other. The shortest cut comes first, so few other corners are ever near it.
class EarClipper {
 public:
  // The boundary must not be empty, as sorting reads its first corner. boundary_ has to stay
  // declared before versions_, whose size is taken from it.
  explicit EarClipper(KyBoundary boundary) : boundary_(std::move(boundary)), versions_(boundary_.size()) {
    SortAlongLongerAxis();
    for (std::uint32_t corner = 0; corner < boundary_.size(); ++corner) Offer(corner);
  }

  // Each live corner keeps one current cut in the queue, so top() finds one until two corners are
  // left. Five corners take three cuts.
  KyTriangles Run() {
    KyTriangles triangles;
    triangles.reserve(boundary_.size());
    for (size_t left = boundary_.size(); left >= 3;) {
      const Cut cut = cuts_.top();
      cuts_.pop();
      if (cut.version != versions_[cut.corner]) continue;
      const auto [a, b, c] = CornersAround(cut.corner);
      const double area = SignedArea(a.at, b.at, c.at);
      if (!cut.forced && !IsEar(a.at, b.at, c.at)) {
        // Put back behind all unforced cuts with its version unchanged, so it lapses as soon as a
        // neighbour is removed and the corner is offered afresh.
        cuts_.push({true, std::abs(area), cut.corner, cut.version});
        continue;
      }
      // Spikes and clockwise corners go without leaving a triangle.
      if (area > 0) triangles.push_back({a.point, b.point, c.point});
      Remove(cut.corner);
      --left;
    }
    return triangles;
  }

 private:
  static constexpr int kRemoved = -1;

  // A boundary that crosses itself runs out of ears. Then the cut that does least harm is forced.
  struct Cut {
    bool forced;
    double cost;
    std::uint32_t corner;
    int version;  // the corner's when this was offered

    // Reversed, because a priority queue serves its greatest element first: unforced at cost 5
    // comes before unforced at 9, and both before forced at 1.
    bool operator<(const Cut& other) const {
      return std::tie(forced, cost) > std::tie(other.forced, other.cost);
    }
  };

  void SortAlongLongerAxis() {
    KyVec2d least = boundary_.front().at;
    KyVec2d greatest = least;
    for (const KyBoundaryCorner& corner : boundary_) {
      least = glm::min(least, corner.at);
      greatest = glm::max(greatest, corner.at);
    }
    // The longer axis spreads the corners out, so fewer share a triangle's range.
    axis_ = greatest.y - least.y > greatest.x - least.x;
    sorted_.reserve(boundary_.size());
    for (std::uint32_t i = 0; i < boundary_.size(); ++i) sorted_.emplace_back(boundary_[i].at[axis_], i);
    std::sort(sorted_.begin(), sorted_.end());
  }

  std::array<KyBoundaryCorner, 3> CornersAround(std::uint32_t corner) const {
    const KyBoundaryCorner& middle = boundary_[corner];
    return {boundary_[middle.previous], middle, boundary_[middle.next]};
  }

  // The boundary turns straight back at b, or b coincides with a neighbour. From (0,0) over (4,0)
  // to (1,0) the dot product is 12, a spike; from (0,0) over (2,0) to (4,0) it is -4, merely a
  // straight line.
  static bool IsSpike(const KyVec2d& a, const KyVec2d& b, const KyVec2d& c) {
    return SignedArea(a, b, c) == 0 && glm::dot(a - b, c - b) >= 0;
  }

  void Offer(std::uint32_t corner) {
    const auto [a, b, c] = CornersAround(corner);
    cuts_.push(
        {false, IsSpike(a.at, b.at, c.at) ? 0 : glm::distance(a.at, c.at), corner, ++versions_[corner]});
  }

  bool IsEar(const KyVec2d& a, const KyVec2d& b, const KyVec2d& c) const {
    if (SignedArea(a, b, c) <= 0) return IsSpike(a, b, c);
    const auto [least, greatest] = std::minmax({a[axis_], b[axis_], c[axis_]});
    // Index 0 sorts first among equal coordinates, so no corner lying exactly at the least one is
    // skipped.
    auto other = std::lower_bound(sorted_.begin(), sorted_.end(), Sorted(least, 0));
    for (; other != sorted_.end() && other->first <= greatest; ++other) {
      if (versions_[other->second] == kRemoved) continue;
      const KyVec2d& at = boundary_[other->second].at;
      // Other corners at the same place as a, b or c do not block the cut, as where the boundary
      // passes one place twice.
      if (IsInTriangle(at, a, b, c) && at != a && at != b && at != c) return false;
    }
    return true;
  }

  // Links the neighbours before offering them, since an offer measures the cut between a corner's
  // current neighbours.
  void Remove(std::uint32_t corner) {
    const KyBoundaryCorner& removed = boundary_[corner];
    boundary_[removed.previous].next = removed.next;
    boundary_[removed.next].previous = removed.previous;
    versions_[corner] = kRemoved;
    Offer(removed.previous);
    Offer(removed.next);
  }

  using Sorted = std::pair<double, std::uint32_t>;  // a corner, after its coordinate on the axis

  KyBoundary boundary_;
  std::vector<int> versions_;
  std::priority_queue<Cut> cuts_;
  int axis_ = 0;
  std::vector<Sorted> sorted_;
};

}  // namespace

KyTriangles ClipEars(KyBoundary boundary) { return EarClipper(std::move(boundary)).Run(); }

}  // namespace KyC
