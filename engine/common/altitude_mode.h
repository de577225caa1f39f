#pragma once

#include "engine/common/points.h"

namespace KyC {

// What a position's z means. Any other number counts as kOnGround.
enum class AltitudeMode { kOnGround = 0, kAbsolute = 1, kAboveGround = 2 };

inline bool IsOnGround(AltitudeMode mode) {
  return mode != AltitudeMode::kAbsolute && mode != AltitudeMode::kAboveGround;
}

// The place with its z as the height above the sphere. The ground is the sphere itself.
inline KyPoint3d AbsolutePlace(const KyPoint3d& place, AltitudeMode mode) {
  return {place.x, place.y, IsOnGround(mode) ? 0 : place.z};
}

}  // namespace KyC
