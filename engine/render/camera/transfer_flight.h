#pragma once

#include "engine/render/camera/flight.h"

namespace KyC {

// From one view to another along the great circle, rising far enough that the ground seems to pass at an even
// pace. This is the path of van Wijk and Nuij, "Smooth and efficient zooming and panning" (2003).
class KyTransferFlight : public KyFlight {
 public:
  KyTransferFlight(const KyCameraState& from, const KyCameraState& to);

  KyCameraState Advance(double seconds, const KyCameraSphereSetting& setting) override;
  bool HasArrived() const override { return progress_ >= 1; }

 private:
  KyCameraState StateAt(double share) const;

  KyCameraState from_;
  KyCameraState to_;
  double groundLength_;
  // The path is a stretch of a hyperbolic secant, between these two arguments.
  double start_;
  double end_;
  double duration_;
  double progress_ = 0;
};

}  // namespace KyC
