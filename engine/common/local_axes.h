#pragma once

#include <glm/mat3x3.hpp>

#include "engine/common/sphere_math.h"

namespace KyC::KyMath {

// Takes metres east, north and up at a place to directions in world space.
inline glm::dmat3 AxesAt(const KyPoint3d& place) {
  const auto [east, north, up] = FrameAt(place.x, place.y);
  return {east, north, up};
}

}  // namespace KyC::KyMath
