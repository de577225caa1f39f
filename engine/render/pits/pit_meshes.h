#pragma once

#include "engine/device/mesh.h"
#include "engine/render/pits/pit_shape.h"

namespace KyC {

// A pit's walls and bottom on the GPU, relative to its centre. Each vertex has its place on the texture both
// in metres and as a share of the wall's length or the bottom's bounds, and a shade that darkens the depth.
struct KyPitMeshes {
  KyPitMeshes(KyGlContext& context, const KyPitShape& shape);

  bool IsValid() const { return walls.IsValid() && bottom.IsValid(); }

  KyVec3d center;
  KyMesh walls;
  KyMesh bottom;
};

}  // namespace KyC
