#pragma once

#include "engine/common/altitude_mode.h"
#include "engine/common/fields.h"

namespace KyC {

// A view: the point looked at, and where the eye stands relative to it.
struct KyCameraState : KyRecord<KyCameraState> {
  double longitude = 0;
  double latitude = 0;
  double altitude = 0;
  double distance = 10'000'000;
  double tilt = 0;     // 0 looks straight down, 90 is level
  double heading = 0;  // clockwise from north
  AltitudeMode altitudeMode = AltitudeMode::kOnGround;

  static void Fields(auto&& visit) {
    visit("longitude", &KyCameraState::longitude, KyAngle());
    visit("latitude", &KyCameraState::latitude);
    visit("altitude", &KyCameraState::altitude);
    visit("distance", &KyCameraState::distance);
    visit("tilt", &KyCameraState::tilt);
    visit("heading", &KyCameraState::heading, KyAngle());
    visit("altitudeMode", &KyCameraState::altitudeMode);
  }

  bool operator==(const KyCameraState& other) const { return AreFieldsEqual(*this, other); }

  KyPoint3d GetTarget() const { return AbsolutePlace({longitude, latitude, altitude}, altitudeMode); }
  void SetTarget(const KyPoint3d& place, AltitudeMode mode) {
    longitude = place.x;
    latitude = place.y;
    altitude = place.z;
    altitudeMode = mode;
  }
};

}  // namespace KyC
