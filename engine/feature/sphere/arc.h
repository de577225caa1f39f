#pragma once

#include <span>
#include <vector>

#include "engine/common/sphere_math.h"

// Shapes on the unit sphere. Their points are directions from its centre, so neither the date line nor a pole
// is a special case.

namespace KyC {

// Points this close are one: a fifteenth of a millimetre on the earth.
inline constexpr double kSphereTolerance = 1e-11;

// The part of the sphere within a straight distance of a point. It is convex, or else the whole sphere.
struct KyCap {
  static KyCap Around(std::span<const KyVec3d> points);

  bool Meets(const KyCap& other) const {
    return glm::distance(centre, other.centre) <= radius + other.radius + kSphereTolerance;
  }

  KyVec3d centre{0, 0, 1};
  double radius = 0;
};

// The shorter way along the great circle between two points.
class KyArc {
 public:
  KyArc(const KyVec3d& from, const KyVec3d& to);

  const KyVec3d& GetFrom() const { return from_; }
  const KyVec3d& GetTo() const { return to_; }
  // Of length 1, square to the arc's plane.
  const KyVec3d& GetLeft() const { return left_; }

  bool Touches(const KyVec3d& point) const;
  // Where `other` passes from one side of this arc to the other. An end on the arc counts as right of it, so
  // a chain of arcs crosses once at a corner.
  std::optional<KyVec3d> FindCrossing(const KyArc& other) const;

 private:
  bool IsAbreast(const KyVec3d& point) const;

  KyVec3d from_;
  KyVec3d to_;
  KyVec3d left_;
};

// The points of a row of places, without repeats, and no two in a row more than a quarter turn apart.
// Places that are not finite are left out.
std::vector<KyVec3d> ToSpherePoints(std::span<const KyPoint3d> places);

}  // namespace KyC
