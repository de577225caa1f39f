#pragma once

#include "engine/render/features/surfaces/patch.h"

namespace KyC {

// How far apart two points are over the ground, in earth radii. For short edges this is their angle.
inline double SpanOf(const KyVec3d& a, const KyVec3d& b) {
  return glm::distance(glm::normalize(a), glm::normalize(b));
}

// Bends the patch over the globe by halving every edge that spans more than `longest`, or more than some
// larger span if that would take too many triangles.
void Subdivide(KyPatch& patch, double longest);

}  // namespace KyC
