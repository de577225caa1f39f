/*
 * Converts between places in degrees and metres and vectors from the sphere's centre, and measures
 * and moves along great circles. World z points to the north pole and x to longitude 0 on the
 * equator. FrameAt supplies the directions that the conversions and turns build on. Paths and
 * distances work on unit up vectors, so height is treated apart from the arc.
 */
#include "engine/common/sphere_math.h"

#include <cmath>

namespace KyC::KyMath {

bool IsFinite(const KyPoint3d& place) {
  return std::isfinite(place.x) && std::isfinite(place.y) && std::isfinite(place.z);
}

KyVec3d ToWorld(const KyPoint3d& place) { return UpAt(place) * (kEarthRadius + place.z); }

KyPoint3d ToPlace(const KyVec3d& world) {
  return {glm::degrees(std::atan2(world.y, world.x)),
          glm::degrees(std::atan2(world.z, std::hypot(world.x, world.y))), glm::length(world) - kEarthRadius};
}

KyLocalFrame FrameAt(double longitude, double latitude) {
  const double sinLon = std::sin(glm::radians(longitude));
  const double cosLon = std::cos(glm::radians(longitude));
  const double sinLat = std::sin(glm::radians(latitude));
  const double cosLat = std::cos(glm::radians(latitude));
  return {.east = {-sinLon, cosLon, 0},
          .north = {-sinLat * cosLon, -sinLat * sinLon, cosLat},
          .up = {cosLat * cosLon, cosLat * sinLon, sinLat}};
}

KyVec3d UpAt(const KyPoint3d& place) { return FrameAt(place.x, place.y).up; }

KyPoint3d PlaceBetween(const KyPoint3d& from, const KyPoint3d& to, double share) {
  // The turned vector has unit length, so its z means nothing here and the height is interpolated
  // on its own.
  const KyPoint3d between = ToPlace(Turn(UpAt(from), UpAt(from), UpAt(to), share));
  return {between.x, between.y, from.z + (to.z - from.z) * share};
}

double DistanceBetween(const KyPoint3d& from, const KyPoint3d& to) {
  return std::hypot(AngleBetween(UpAt(from), UpAt(to)) * kEarthRadius, to.z - from.z);
}

// Most angles are in range already, and the remainder costs far more than the test.
double WrapTo180(double degrees) { return std::abs(degrees) <= 180 ? degrees : std::remainder(degrees, 360); }

// So -90 becomes 270, and 370 becomes 10.
double WrapTo360(double degrees) {
  const double wrapped = WrapTo180(degrees);
  // Rounding noise about north must read 0, and never 360.
  constexpr double kNoise = 1e-9;
  return wrapped < -kNoise ? wrapped + 360 : wrapped > kNoise ? wrapped : 0;
}

// Unlike the arc cosine of the dot product, this keeps its precision near 0 and 180 degrees, and
// the vectors need not be of unit length.
double AngleBetween(const KyVec3d& a, const KyVec3d& b) {
  return std::atan2(glm::length(glm::cross(a, b)), glm::dot(a, b));
}

KyVec3d Turn(const KyVec3d& vector, const KyVec3d& from, const KyVec3d& to, double share) {
  KyVec3d axis = glm::cross(glm::normalize(from), glm::normalize(to));
  // Equal or opposite directions leave the way open: go east.
  constexpr double kParallel = 1e-14;
  // A zero axis cannot be normalized. Turning about local north carries the up direction towards
  // east.
  if (glm::length(axis) < kParallel) {
    const KyPoint3d start = ToPlace(from);
    axis = FrameAt(start.x, start.y).north;
  }
  axis = glm::normalize(axis);
  const double angle = AngleBetween(from, to) * share;
  return vector * std::cos(angle) + glm::cross(axis, vector) * std::sin(angle) +
         axis * glm::dot(axis, vector) * (1 - std::cos(angle));
}

// The ray's direction must have unit length. From 10 outside the centre of a sphere of radius 6,
// aimed at the centre, the answer is 10 - 6 = 4; from inside, it is the way out. A sphere wholly
// behind the ray gives nothing.
std::optional<double> IntersectSphere(const KyRay& ray, double radius) {
  const double toClosest = -glm::dot(ray.origin, ray.direction);
  const double closest = glm::length(ray.At(toClosest));
  // Written as a negation so that NaN is turned away too.
  if (!(closest <= radius)) return std::nullopt;
  const double halfChord = std::sqrt((radius - closest) * (radius + closest));
  if (toClosest >= halfChord) return toClosest - halfChord;
  if (toClosest >= -halfChord) return toClosest + halfChord;
  return std::nullopt;
}

}  // namespace KyC::KyMath
