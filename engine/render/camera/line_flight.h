#pragma once

#include <vector>

#include "engine/render/camera/flight.h"

namespace KyC {

struct KyLineFlightParam {
  double height = 0;  // of the eye above the line
  double tilt = 0;
  bool followHeading = true;
  double headingOffset = 0;  // from the line's heading when following, else from north
  bool repeat = false;
};

// Carries the eye along a line of places with absolute heights.
class KyLineFlight : public KyFlight {
 public:
  // Whether the line has a length, and every number is finite.
  static bool CanFly(const std::vector<KyPoint3d>& line, const KyLineFlightParam& param);

  KyLineFlight(std::vector<KyPoint3d> line, const KyLineFlightParam& param);

  KyCameraState Advance(double seconds, const KyCameraSphereSetting& setting) override;
  bool HasArrived() const override { return travelled_ >= distances_.back(); }

 private:
  struct Station {
    KyPoint3d place;
    double heading = 0;
  };
  Station StationAt(double distance) const;

  std::vector<KyPoint3d> line_;
  std::vector<double> distances_;  // from the start to each place
  KyLineFlightParam param_;
  double travelled_ = 0;
  double heading_;
};

}  // namespace KyC
