#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/common/sphere_math.h"

namespace KyC {

// Indexes of points, anticlockwise.
using KyTriangle = std::array<std::uint32_t, 3>;
using KyTriangles = std::vector<KyTriangle>;

// Twice the triangle's area: positive if its corners run anticlockwise, else negative.
inline double SignedArea(const KyVec2d& a, const KyVec2d& b, const KyVec2d& c) {
  return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

// For an anticlockwise triangle, with its edges.
inline bool IsInTriangle(const KyVec2d& point, const KyVec2d& a, const KyVec2d& b, const KyVec2d& c) {
  return SignedArea(a, b, point) >= 0 && SignedArea(b, c, point) >= 0 && SignedArea(c, a, point) >= 0;
}

}  // namespace KyC
