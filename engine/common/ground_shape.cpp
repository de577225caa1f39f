#include "engine/common/ground_shape.h"

#include <algorithm>
#include <cmath>

namespace KyC {
namespace {

constexpr double kShortestStep = 1;  // metres
constexpr int kMaxRefinements = 60;

// The distances along the ray at which it enters and leaves the sphere about the earth's centre.
std::optional<std::pair<double, double>> Crossings(const KyRay& ray, double radius) {
  const double toClosest = -glm::dot(ray.origin, ray.direction);
  const double closest = glm::length(ray.At(toClosest));
  if (!(closest <= radius)) return std::nullopt;
  const double halfChord = std::sqrt((radius - closest) * (radius + closest));
  return std::pair(toClosest - halfChord, toClosest + halfChord);
}

}  // namespace

const KyGroundShape& KyGroundShape::Sphere() {
  static const KyGroundShape sphere;
  return sphere;
}

KyPoint3d KyGroundShape::Resolve(const KyPoint3d& place, AltitudeMode mode) const {
  if (mode == AltitudeMode::kAbsolute) return place;
  const double ground = DrawnHeightAt(place);
  return {place.x, place.y, IsOnGround(mode) ? ground : place.z + ground};
}

std::optional<double> KyGroundShape::Intersect(const KyRay& ray, double stepAngle) const {
  if (!IsRaised()) return KyMath::IntersectSphere(ray, kEarthRadius);
  // Only between these two spheres may the ray meet the ground.
  const auto [lowest, highest] = GetDrawnLimits();
  const auto outer = Crossings(ray, kEarthRadius + highest);
  if (!outer || outer->second <= 0) return std::nullopt;
  double near = std::max(outer->first, 0.0);
  double far = outer->second;
  if (const auto inner = Crossings(ray, kEarthRadius + lowest); inner && inner->first > near)
    far = std::min(far, inner->first);

  const auto above = [&](double distance) {
    const KyVec3d point = ray.At(distance);
    return glm::length(point) - kEarthRadius > DrawnHeightAt(KyMath::ToPlace(point));
  };
  // Marching from the near end, then halving the step over which the ray first changes sides.
  const bool startsAbove = above(near);
  while (near < far) {
    const double next = std::min(far, near + std::max(kShortestStep, near * stepAngle));
    if (above(next) != startsAbove) {
      double beyond = next;
      for (int i = 0; i < kMaxRefinements && beyond - near > kShortestStep * 1e-3; ++i) {
        const double middle = (near + beyond) / 2;
        (above(middle) == startsAbove ? near : beyond) = middle;
      }
      return (near + beyond) / 2;
    }
    near = next;
  }
  return std::nullopt;
}

}  // namespace KyC
