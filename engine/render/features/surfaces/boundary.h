#pragma once

#include "engine/render/features/surfaces/plane.h"

namespace KyC {

// A corner in a circular list, which has the area on its left.
struct KyBoundaryCorner {
  KyVec2d at;
  std::uint32_t point;
  std::uint32_t previous;
  std::uint32_t next;
};
using KyBoundary = std::vector<KyBoundaryCorner>;

// Joins rings into one boundary, which reaches each hole over a bridge of no width. The rings follow each
// other in `points`, the outer one first, and run either way. A hole that the outer ring does not surround
// may be left out.
KyBoundary JoinRings(const std::vector<KyVec2d>& points, const std::vector<std::uint32_t>& ringEnds);

}  // namespace KyC
