#pragma once

#include "engine/common/camera_state.h"
#include "engine/common/ground_shape.h"

namespace KyC {

struct KyPush {
  KyVec2d pan{0};   // to the right and ahead, in units of the distance
  double zoom = 0;  // the natural logarithm of the change of distance
  double turn = 0;  // of the heading, in radians

  KyPush operator*(double factor) const { return {pan * factor, zoom * factor, turn * factor}; }
  KyPush operator+(const KyPush& other) const {
    return {pan + other.pan, zoom + other.zoom, turn + other.turn};
  }
  double Strength() const { return glm::length(pan) + std::abs(zoom) + std::abs(turn); }
};

// Smooths the steps of the wheel, the keys and the control panel into a short glide.
class KyGlide {
 public:
  // One step. A zoom keeps the ground at `anchor`, if given, in its place on the screen. A turn replaces
  // what is left of the last one.
  void Nudge(const KyPush& push, std::optional<KyVec2d> anchor = std::nullopt);
  // A push for every second, until the next Hold. A new one starts with a step, so that a tap moves too.
  void Hold(const KyPush& rate);

  bool IsActive() const { return pending_.Strength() + rate_.Strength() > 0; }
  KyCameraState Advance(double seconds, KyCameraState state, const KyVec2d& screenSize,
                        const KyGroundShape& ground);

 private:
  KyPush TakeStep(double seconds);

  KyPush pending_;
  KyPush rate_;
  std::optional<KyVec2d> anchor_;
};

}  // namespace KyC
