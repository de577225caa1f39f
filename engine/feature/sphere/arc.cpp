/*
 * Bounds points on the unit sphere with caps, tests arcs for touching and crossing, and turns
 * places into the points of a line. ToSpherePoints puts a middle point into steps of more than a
 * quarter turn, which keeps neighbours from being opposite, where an arc's cross product has no
 * direction.
 */
#include "engine/feature/sphere/arc.h"

#include <algorithm>
#include <numeric>

namespace KyC {
namespace {

// Between opposite places, such as the poles, the coordinates say which way is meant.
KyVec3d Midway(const KyPoint3d& from, const KyPoint3d& to) {
  const KyVec3d sum = KyMath::UpAt(from) + KyMath::UpAt(to);
  if (glm::length(sum) > kSphereTolerance) return glm::normalize(sum);
  // Places (10, 90) and (30, -90) give (20, 0).
  return KyMath::UpAt({from.x / 2 + to.x / 2, from.y / 2 + to.y / 2});
}

}  // namespace

KyCap KyCap::Around(std::span<const KyVec3d> points) {
  const KyVec3d sum = std::accumulate(points.begin(), points.end(), KyVec3d(0));
  KyCap cap;
  if (glm::length(sum) > kSphereTolerance) cap.centre = glm::normalize(sum);
  for (const KyVec3d& point : points) cap.radius = std::max(cap.radius, glm::distance(cap.centre, point));
  // The radius is a straight distance, about 1.414 for a hemisphere; 2 is the diameter and takes
  // in the whole sphere.
  constexpr double kNearlyHemisphere = 1.4;
  if (cap.radius > kNearlyHemisphere) cap.radius = 2;
  return cap;
}

// Crossing with the difference keeps the digits of a short arc.
KyArc::KyArc(const KyVec3d& from, const KyVec3d& to)
    : from_(from), to_(to), left_(glm::normalize(glm::cross(from, to - from))) {}

bool KyArc::Touches(const KyVec3d& point) const {
  if (IsAbreast(point)) return std::abs(glm::dot(left_, point)) <= kSphereTolerance;
  return std::min(glm::distance(point, from_), glm::distance(point, to_)) <= kSphereTolerance;
}

std::optional<KyVec3d> KyArc::FindCrossing(const KyArc& other) const {
  const double before = glm::dot(left_, other.from_);
  const double after = glm::dot(left_, other.to_);
  // Both ends on one side means no crossing; past this test the divisor below cannot be 0. Heights
  // of 0.3 and -0.1 cross at 0.75 of the chord.
  if ((before > 0) == (after > 0)) return std::nullopt;
  const KyVec3d crossing = glm::normalize(glm::mix(other.from_, other.to_, before / (before - after)));
  return IsAbreast(crossing) ? std::optional(crossing) : std::nullopt;
}

// Tests only that the point lies between the arc's two ends, not that it is on the arc.
bool KyArc::IsAbreast(const KyVec3d& point) const {
  return glm::dot(glm::cross(from_, point), left_) >= 0 && glm::dot(glm::cross(point, to_), left_) >= 0;
}

std::vector<KyVec3d> ToSpherePoints(std::span<const KyPoint3d> places) {
  std::vector<KyVec3d> points;
  points.reserve(places.size());
  const KyPoint3d* previous = nullptr;
  for (const KyPoint3d& place : places) {
    if (!std::isfinite(place.x) || !std::isfinite(place.y)) continue;
    const KyVec3d point = KyMath::UpAt(place);
    if (previous && glm::dot(points.back(), point) < 0) points.push_back(Midway(*previous, place));
    if (!previous || glm::distance(points.back(), point) > kSphereTolerance) points.push_back(point);
    previous = &place;
  }
  return points;
}

}  // namespace KyC
