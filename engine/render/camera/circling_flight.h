#pragma once

#include "engine/render/camera/flight.h"

namespace KyC {

// A steady turn of the heading, about the point looked at or about the eye.
class KyCirclingFlight : public KyFlight {
 public:
  enum class Pivot { kCenter, kEye };

  // A speed of 0 asks for the default.
  KyCirclingFlight(KyCameraState start, Pivot pivot, bool clockwise, double degreesPerSecond,
                   KyFlyParam::KyEnumFlyRepeatType repeat);

  KyCameraState Advance(double seconds, const KyCameraSphereSetting& setting) override;
  bool HasArrived() const override { return turned_ >= 360; }

 private:
  KyCameraState start_;
  Pivot pivot_;
  bool clockwise_;
  double speed_;
  bool forever_;
  double turned_ = 0;
};

}  // namespace KyC
