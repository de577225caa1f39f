/*
 * Converts between pixels and world space for one pose and screen, and tells what can show there.
 * RayThrough turns a pixel into a ray, on which GroundAt, SphereAt and, through the latter,
 * IsFilledByEarth rest; Project goes the other way. World space has its origin at the earth's
 * centre, so the length of a position is its distance from there.
 */
#include "engine/device/view.h"

#include <glm/matrix.hpp>

#include <algorithm>
#include <cmath>
#include <iterator>

namespace KyC {

// A screen of no size counts as one pixel, which keeps later divisions by size finite. focalLength
// reads size, so size must stay declared before it. A height of 1000 gives 500 / tan(22.5°), about
// 1207.
KyView::KyView(const KyPose& pose, const KyVec2d& screenSize)
    : KyPose(pose),
      size(glm::max(screenSize, 1.0)),
      focalLength(size.y / 2 / std::tan(glm::radians(kFieldOfView / 2))) {}

KyRay KyView::RayThrough(const KyVec2d& pixel) const {
  // Pixels count downward while up points upward, hence the minus before offset.y.
  const KyVec2d offset = pixel - size / 2.0;
  return {eye, glm::normalize(forward * focalLength + right * offset.x - up * offset.y)};
}

std::optional<KyVec3d> KyView::GroundAt(const KyVec2d& pixel, const KyGroundShape& ground) const {
  // Ground narrower than that on the screen may be missed.
  constexpr double kPixelsInStep = 2;
  const KyRay ray = RayThrough(pixel);
  const std::optional<double> distance = ground.Intersect(ray, kPixelsInStep / focalLength);
  return distance ? std::optional(ray.At(*distance)) : std::nullopt;
}

std::optional<KyVec3d> KyView::SphereAt(const KyVec2d& pixel, double radius) const {
  const KyRay ray = RayThrough(pixel);
  const std::optional<double> distance = KyMath::IntersectSphere(ray, radius);
  return distance ? std::optional(ray.At(*distance)) : std::nullopt;
}

std::optional<KyVec2d> KyView::Project(const KyVec3d& world) const {
  const KyVec3d offset = world - eye;
  const double depth = glm::dot(offset, forward);
  // Written as a negation so that a depth that is not a number is refused too.
  if (!(depth > 0)) return std::nullopt;
  return size / 2.0 + KyVec2d(glm::dot(offset, right), -glm::dot(offset, up)) * (focalLength / depth);
}

// Tests the sphere against the four side planes of the view, one pair at a time. It may answer
// true for a sphere just outside a corner, but not false for one that shows.
bool KyView::Sees(const KyVec3d& center, double radius) const {
  const KyVec3d offset = center - eye;
  const double depth = glm::dot(offset, forward);
  const auto within = [&](const KyVec3d& axis, double halfExtent) {
    // Divided by the hypot below, this is the distance from the centre to the nearer side plane,
    // positive outside.
    const double outside = std::abs(glm::dot(offset, axis)) * focalLength - depth * halfExtent;
    return outside <= radius * std::hypot(focalLength, halfExtent);
  };
  return within(right, size.x / 2) && within(up, size.y / 2);
}

bool KyView::IsBehindEarth(const KyVec3d& center, double radius) const {
  const double reach = glm::length(center);
  // A sphere that holds the earth's centre has no angular radius there, and asin would get a value
  // of 1 or more.
  if (EyeHeight() <= 0 || radius >= reach) return false;
  // Each as an angle at the earth's centre.
  const auto horizonFrom = [](double distance) { return std::acos(std::min(kEarthRadius / distance, 1.0)); };
  const double nearestEdge = KyMath::AngleBetween(eye, center) - std::asin(radius / reach);
  // The highest point that the sphere could have sets its horizon. With eye and top both at two
  // earth radii, each horizon is 60° away, so the nearest edge must lie beyond 120°.
  return nearestEdge > horizonFrom(glm::length(eye)) + horizonFrom(reach + radius);
}

// The outline of a sphere on the screen is convex, so it covers the screen when it covers the corners.
bool KyView::IsFilledByEarth() const {
  if (EyeHeight() <= 0) return false;
  const KyVec2d corners[] = {{0, 0}, {size.x, 0}, {0, size.y}, size};
  return std::all_of(std::begin(corners), std::end(corners),
                     [&](const KyVec2d& corner) { return SphereAt(corner, kEarthRadius).has_value(); });
}

glm::mat4 KyView::EyeToClip() const {
  // Clip z only places the near plane, and never reaches the far one. Shaders write the depth (depth.glsl).
  constexpr double kNear = 0.05;
  const KyVec2d scale = 2 * focalLength / size;
  // Written as rows and transposed, since glm takes columns. w becomes the depth and z is always
  // -kNear, so z / w is -1 at 0.05 m and nears 0 far away.
  return glm::transpose(glm::dmat4(glm::dvec4(right * scale.x, 0), glm::dvec4(up * scale.y, 0),
                                   glm::dvec4(0, 0, 0, -kNear), glm::dvec4(forward, 0)));
}

}  // namespace KyC
