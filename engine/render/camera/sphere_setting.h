#pragma once

#include <cmath>

namespace KyC {

// The speeds of flights. A speed that is not a positive number is refused, since that flight would never end.
class KyCameraSphereSetting {
 public:
  // A factor. At 1, no flight to a point lasts over five seconds.
  double GetFlyToPointSpeed() const { return flyToPointSpeed_; }
  void SetFlyToPointSpeed(double factor) { SetSpeed(flyToPointSpeed_, factor); }

  double GetFlyAlongLineSpeed() const { return flyAlongLineSpeed_; }
  void SetFlyAlongLineSpeed(double metresPerSecond) { SetSpeed(flyAlongLineSpeed_, metresPerSecond); }

  double GetFlyAlongLineRotateSpeed() const { return flyAlongLineRotateSpeed_; }
  void SetFlyAlongLineRotateSpeed(double degreesPerSecond) {
    SetSpeed(flyAlongLineRotateSpeed_, degreesPerSecond);
  }

 private:
  static void SetSpeed(double& speed, double value) {
    if (value > 0 && std::isfinite(value)) speed = value;
  }

  double flyToPointSpeed_ = 1;
  double flyAlongLineSpeed_ = 50;
  double flyAlongLineRotateSpeed_ = 60;
};

}  // namespace KyC
