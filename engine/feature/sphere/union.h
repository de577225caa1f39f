#pragma once

#include "engine/common/sphere_math.h"
#include "engine/feature/geometry/parted_geometry.h"

namespace KyC {

// The corners of an area, with edges short enough to be straight on a map.
using KyPatch = std::vector<KyVec3d>;

// The closed rings of the patches' union, each hole after its outer ring. Patches that share an edge should
// be near each other in the list. None, with a reason, if they spread over most of the globe.
std::vector<KyPath> UnitePatches(const std::vector<KyPatch>& patches);

}  // namespace KyC
