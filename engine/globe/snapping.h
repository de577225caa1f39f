#pragma once

#include "engine/globe/scene.h"

namespace KyC {

// The corner of the feature at the pixel that lies nearest to it on the screen, if one lies within the point
// tolerance.
std::optional<KyPoint3d> SnapToCorner(Ky3DScene& scene, const KyPoint2i& pixel);

}  // namespace KyC
