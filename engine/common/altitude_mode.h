#pragma once

namespace KyC {

// What a position's z means. Any other number counts as kOnGround.
enum class AltitudeMode { kOnGround = 0, kAbsolute = 1, kAboveGround = 2 };

// The height above the sphere that `z` stands for, where the ground lies at height `ground`.
inline double AbsoluteHeight(double z, AltitudeMode mode, double ground = 0) {
  if (mode == AltitudeMode::kAbsolute) return z;
  return mode == AltitudeMode::kAboveGround ? ground + z : ground;
}

}  // namespace KyC
