#pragma once

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <numbers>
#include <optional>

#include "engine/common/points.h"

namespace KyC {

using KyVec2d = glm::dvec2;
// In world space: metres from the earth's centre, x toward longitude 0 and z toward the north pole.
using KyVec3d = glm::dvec3;

inline constexpr double kPi = std::numbers::pi;
inline constexpr double kEarthRadius = 6378137;

struct KyRay {
  KyVec3d origin;
  KyVec3d direction;  // of length 1

  KyVec3d At(double distance) const { return origin + direction * distance; }
};

// The directions at a place.
struct KyLocalFrame {
  KyVec3d east;
  KyVec3d north;
  KyVec3d up;
};

namespace KyMath {

bool IsFinite(const KyPoint3d& place);

KyVec3d ToWorld(const KyPoint3d& place);
KyPoint3d ToPlace(const KyVec3d& world);
KyLocalFrame FrameAt(double longitude, double latitude);

// The direction from the earth's centre to a place.
KyVec3d UpAt(const KyPoint3d& place);
// The place at `share` of the way along the great circle, with the height in proportion.
KyPoint3d PlaceBetween(const KyPoint3d& from, const KyPoint3d& to, double share);
// The length of that way on the sphere, with the climb.
double DistanceBetween(const KyPoint3d& from, const KyPoint3d& to);

double WrapTo180(double degrees);
double WrapTo360(double degrees);

// In radians, and exact for tiny angles too.
double AngleBetween(const KyVec3d& a, const KyVec3d& b);

// Turns `vector` about the earth's centre by `share` of the shortest turn from direction `from` to `to`.
KyVec3d Turn(const KyVec3d& vector, const KyVec3d& from, const KyVec3d& to, double share = 1);

// How far along the ray it first meets a sphere about the earth's centre.
std::optional<double> IntersectSphere(const KyRay& ray, double radius);

}  // namespace KyMath
}  // namespace KyC
