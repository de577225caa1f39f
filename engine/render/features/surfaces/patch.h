#pragma once

#include "engine/render/features/surfaces/plane.h"
#include "engine/render/features/surfaces/rings.h"

namespace KyC {

// Triangles in world space, which neither overlap nor leave cracks. Unless they stand upright, they face up.
struct KyPatch {
  std::vector<KyVec3d> points;
  KyTriangles triangles;
};

// How far the inside of a large patch may sag.
enum class KyFit {
  kLoose,  // enough where only the area that it covers matters
  kClose,  // it stays above the ground, if a bounded number of triangles can do that
};

// Fills rings whose heights are absolute.
KyPatch PatchIn(const KyRings& rings, KyFit fit);

}  // namespace KyC
