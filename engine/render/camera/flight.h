#pragma once

#include "engine/common/camera_state.h"
#include "engine/render/camera/sphere_setting.h"

namespace KyC {

struct KyFlyParam {
  enum class KyEnumFlyRepeatType { kOnce = 0, kForever = 1 };
};

// One leg of a flight.
class KyFlight {
 public:
  virtual ~KyFlight() = default;

  // Flies on for `seconds`, and answers the view there. Speeds are read each time, so they can change in
  // flight.
  virtual KyCameraState Advance(double seconds, const KyCameraSphereSetting& setting) = 0;
  virtual bool HasArrived() const = 0;
};

}  // namespace KyC
