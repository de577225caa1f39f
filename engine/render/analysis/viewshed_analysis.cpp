/*
 * Answers whether a place is seen by combining the observers' rays, and paints one observer's
 * samples as a mesh coloured by whether each is seen. Vertices are added ray by ray from the eye
 * outward, and the index arithmetic relies on that order.
 */
#include "engine/render/analysis/viewshed_analysis.h"

namespace KyC {
namespace {

constexpr KyAnalysisShape::Colors kColors{{0.1f, 0.9f, 0.2f, 0.5f}, {0.95f, 0.1f, 0.08f, 0.5f}};

}  // namespace

std::optional<bool> KyViewshedAnalysis::IsSeen(const KyPoint3d& place) {
  std::optional<bool> seen;
  for (int index = 0; index < GetCount(); ++index) {
    const std::optional<bool> byThis = GetRays(index)->IsSeen(place);
    // An observer out of reach leaves the answer alone; one in reach makes it at least false, and
    // an earlier true survives a later false.
    if (byThis) seen = *byThis || seen.value_or(false);
  }
  return seen;
}

// A ring of quads between each two steps, around the eye.
void KyViewshedAnalysis::Paint(const KySightRays& rays, KyAnalysisShape& shape) const {
  constexpr auto kDirections = static_cast<std::uint32_t>(KySightRays::kDirections);
  constexpr auto kSamples = static_cast<std::uint32_t>(KySightRays::kSteps + 1);
  KyAnalysisShape::Part& cover = shape.AddPart(KyMesh::Primitive::kTriangles, kColors);
  for (int direction = 0; direction < KySightRays::kDirections; ++direction) {
    for (int step = 0; step <= KySightRays::kSteps; ++step) {
      cover.AddVertex(rays.GroundAt(direction, step), rays.IsSeen(direction, step));
    }
  }
  for (std::uint32_t direction = 0; direction < kDirections; ++direction) {
    const std::uint32_t ray = direction * kSamples;
    // The last ray joins the first: for direction 359, `ray` is 359 * 161 = 57799 and `next` is
    // 360 % 360 * 161 = 0.
    const std::uint32_t next = (direction + 1) % kDirections * kSamples;
    for (std::uint32_t step = 0; step + 1 < kSamples; ++step) {
      cover.AddIndices(
          {ray + step, ray + step + 1, next + step + 1, ray + step, next + step + 1, next + step});
    }
  }
}

}  // namespace KyC
