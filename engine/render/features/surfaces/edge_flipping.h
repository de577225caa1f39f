#pragma once

#include "engine/render/features/surfaces/plane.h"

namespace KyC {

// Flips inner edges until the triangles are as plump as they can be (Delaunay's condition). On a globe, long
// slivers would fold over each other, and take many more triangles to bend.
void FlipSlivers(const std::vector<KyVec2d>& points, KyTriangles& triangles);

}  // namespace KyC
