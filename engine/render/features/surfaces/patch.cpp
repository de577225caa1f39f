#include "engine/render/features/surfaces/patch.h"

#include <algorithm>

#include "engine/render/features/surfaces/ear_clipping.h"
#include "engine/render/features/surfaces/edge_flipping.h"
#include "engine/render/features/surfaces/subdivision.h"

namespace KyC {
namespace {

// Lays a ring and its holes flat. What lies level is projected stereographically about its centre, which
// knows neither date line nor pole, and holds more than a hemisphere. What is steep is seen from the front.
class Flattening {
 public:
  Flattening(const KyChain& ring, bool level) : origin_(ring.front()), axis_(CenterOf(ring)) {
    constexpr double kSteepCosine = 0.5;
    const KyVec3d normal = level ? axis_ : NormalOf(ring);
    const double rise = glm::dot(normal, axis_);
    steep_ = std::abs(rise) < kSteepCosine * glm::length(normal);
    if (steep_) axis_ = glm::normalize(rise < 0 ? -normal : normal);
    right_ = glm::normalize(glm::cross(std::abs(axis_.z) < 0.5 ? KyVec3d(0, 0, 1) : KyVec3d(1, 0, 0), axis_));
    top_ = glm::cross(axis_, right_);
  }

  KyVec2d operator()(const KyVec3d& point) const {
    if (steep_) return Across(point - origin_);
    constexpr double kAtAntipode = 1e-12;
    const KyVec3d up = glm::normalize(point);
    return Across(up - axis_) / std::max(1 + glm::dot(up, axis_), kAtAntipode);
  }

 private:
  KyVec2d Across(const KyVec3d& offset) const { return {glm::dot(offset, right_), glm::dot(offset, top_)}; }

  KyVec3d origin_;
  KyVec3d axis_;
  KyVec3d right_{};
  KyVec3d top_{};
  bool steep_;
};

// No shorter than the links of the rim, which walls and outlines must meet.
double LongestEdge(const KyChain& rim, double height, KyFit fit) {
  constexpr double kLoosest = glm::radians(1.0);
  if (fit == KyFit::kLoose) return kLoosest;
  double longestLink = SpanOf(rim.back(), rim.front());
  for (size_t i = 1; i < rim.size(); ++i) longestLink = std::max(longestLink, SpanOf(rim[i - 1], rim[i]));
  // A triangle with such edges sags by half its height, or half a metre.
  const double clearing = std::sqrt(3 * std::max(std::abs(height), 1.0) / kEarthRadius);
  return std::max(longestLink, std::min(clearing, kLoosest));
}

}  // namespace

KyPatch PatchIn(const KyRings& rings, KyFit fit) {
  const KyChain rim = ChainThrough(rings.front(), true);
  KyPatch patch{rim, {}};
  std::vector ringEnds{static_cast<std::uint32_t>(rim.size())};
  for (size_t i = 1; i < rings.size(); ++i) {
    const KyChain hole = ChainThrough(rings[i], true);
    patch.points.insert(patch.points.end(), hole.begin(), hole.end());
    ringEnds.push_back(static_cast<std::uint32_t>(patch.points.size()));
  }

  const auto [lowest, highest] =
      std::minmax_element(rings.front().begin(), rings.front().end(),
                          [](const KyPoint3d& a, const KyPoint3d& b) { return a.z < b.z; });
  std::vector<KyVec2d> flat(patch.points.size());
  std::transform(patch.points.begin(), patch.points.end(), flat.begin(),
                 Flattening(rim, lowest->z == highest->z));
  patch.triangles = ClipEars(JoinRings(flat, ringEnds));
  FlipSlivers(flat, patch.triangles);
  Subdivide(patch, LongestEdge(rim, lowest->z, fit));
  return patch;
}

}  // namespace KyC
