#pragma once

#include "engine/render/features/paint.h"
#include "engine/render/features/surfaces/patch.h"

namespace KyC {

// Whether the rings, on the ground or above it, have ground off the sphere somewhere under them.
bool FollowsTerrain(const KyPaint& paint, const KyRings& rings);

// A patch that follows the terrains under the rings, so that it sinks into no hill: finely divided, with each
// point raised by the height of the ground there.
KyPatch DrapedPatch(const KyPaint& paint, KyRings rings, KyFit fit);

}  // namespace KyC
