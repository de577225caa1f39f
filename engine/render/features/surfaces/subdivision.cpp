#include "engine/render/features/surfaces/subdivision.h"

#include <algorithm>
#include <unordered_map>

namespace KyC {
namespace {

// How many squares of the final edge length a patch may take: one on each triangle's longest edge counts.
constexpr double kMaxSquares = 40'000;
// Against triangles so large that halving does not shrink them.
constexpr size_t kMaxAddedTriangles = 500'000;

// Turns the triangle so that its longest edge leads from the first corner to the second, and answers its
// span.
double PutLongestFirst(const KyPatch& patch, KyTriangle& triangle) {
  std::array<double, 3> spans{};
  for (size_t i = 0; i < 3; ++i)
    spans[i] = SpanOf(patch.points[triangle[i]], patch.points[triangle[(i + 1) % 3]]);
  const auto longest = std::max_element(spans.begin(), spans.end());
  std::rotate(triangle.begin(), triangle.begin() + (longest - spans.begin()), triangle.end());
  return *longest;
}

}  // namespace

// Whether an edge is halved depends on that edge alone, so the triangles on its two sides agree.
void Subdivide(KyPatch& patch, double longest) {
  double squares = 0;
  for (KyTriangle& triangle : patch.triangles) {
    const double span = PutLongestFirst(patch, triangle);
    if (span > longest) squares += span * span;
  }
  if (squares == 0) return;
  longest = std::max(longest, std::sqrt(squares / kMaxSquares));

  std::unordered_map<std::uint64_t, std::uint32_t> middles;
  const auto middleOf = [&](std::uint32_t a, std::uint32_t b) {
    const auto [found, isNew] = middles.try_emplace(std::uint64_t{std::min(a, b)} << 32 | std::max(a, b),
                                                    static_cast<std::uint32_t>(patch.points.size()));
    if (isNew) patch.points.push_back(PointBetween(patch.points[a], patch.points[b], 0.5));
    return found->second;
  };
  const size_t maxTriangles = patch.triangles.size() + kMaxAddedTriangles;
  for (size_t i = 0; i < patch.triangles.size(); ++i) {
    while (patch.triangles.size() < maxTriangles && PutLongestFirst(patch, patch.triangles[i]) > longest) {
      const auto [a, b, c] = patch.triangles[i];
      const std::uint32_t middle = middleOf(a, b);
      patch.triangles[i] = {a, middle, c};
      patch.triangles.push_back({middle, b, c});
    }
  }
}

}  // namespace KyC
