#pragma once

#include <algorithm>
#include <limits>

#include "engine/common/sphere_math.h"

namespace KyC {

// How far the bodies of one feature reach along the normal of the plane that clips them.
struct KyClipExtent {
  KyVec3d normal;
  double least = std::numeric_limits<double>::infinity();
  double greatest = -std::numeric_limits<double>::infinity();

  void Add(const KyVec3d& world) {
    const double along = glm::dot(normal, world);
    least = std::min(least, along);
    greatest = std::max(greatest, along);
  }
  bool IsEmpty() const { return !(least <= greatest); }
};

// What lies above it is left out.
struct KyClipPlane {
  KyVec3d normal;
  double cut;

  double Above(const KyVec3d& world) const { return glm::dot(normal, world) - cut; }
};

}  // namespace KyC
