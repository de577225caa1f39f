#pragma once

#include "engine/common/sphere_math.h"

namespace KyC {

// The axes of a place near the eye, which change only when the eye moves on by whole cells of that many
// degrees. What is laid out along them stays put while the eye moves, and floats hold it near the eye.
KyLocalFrame SteadyFrameNear(const KyVec3d& eye, double cellDegrees);

// Where a world point lies along the frame's east and north, in metres.
KyVec2d AlongFrame(const KyLocalFrame& frame, const KyVec3d& world);

}  // namespace KyC
