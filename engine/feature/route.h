#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/common/altitude_mode.h"
#include "engine/common/fields.h"
#include "engine/feature/itinerary.h"

namespace KyC {

// A place on a route, and how to go on from it. Each of the three rates is left to the route while it is 0.
struct KyRoutePoint {
  double x = 0;
  double y = 0;
  double z = 0;
  double speed = 0;              // metres a second
  double speedAcceleration = 0;  // metres a second, each second
  double rotateSpeed = 0;        // degrees a second

  KyPoint3d GetPlace() const { return {x, y, z}; }
};

class KyRoute : public KyTracked {
 public:
  const std::vector<KyRoutePoint>& GetPoints() const { return points_; }
  int GetCount() const { return static_cast<int>(points_.size()); }

  // A point with a number that is not finite is refused, and an index out of range changes nothing.
  void Add(const KyRoutePoint& point) { InsertAt(GetCount(), point); }
  void InsertAt(int index, const KyRoutePoint& point);
  void RemoveAt(int index);
  void RemoveAll();
  void MapPlaces(const std::function<KyPoint3d(const KyPoint3d&)>& map);

  AltitudeMode GetAltitudeMode() const { return altitudeMode_; }
  void SetAltitudeMode(AltitudeMode value) { Revise(altitudeMode_, value); }
  bool IsCircleRoute() const { return circleRoute_; }
  void SetCircleRoute(bool value) { Revise(circleRoute_, value); }
  double GetSpeed() const { return speed_; }
  void SetSpeed(double value) { Revise(speed_, value); }
  double GetSpeedAcceleration() const { return speedAcceleration_; }
  void SetpeedAcceleration(double value) { Revise(speedAcceleration_, value); }
  double GetRotateSpeed() const { return rotateSpeed_; }
  void SetRotateSpeed(double value) { Revise(rotateSpeed_, value); }

  // Worked out when first asked for, and good until the route changes.
  const KyItinerary& GetItinerary() const;

  void Save(KyStream& stream) const;
  void Load(const KyStream& stream);

  static void Fields(auto&& visit) {
    visit("altitudeMode", &KyRoute::altitudeMode_);
    visit("circleRoute", &KyRoute::circleRoute_);
    visit("speed", &KyRoute::speed_);
    visit("speedAcceleration", &KyRoute::speedAcceleration_);
    visit("rotateSpeed", &KyRoute::rotateSpeed_);
  }

 private:
  template <class T>
  void Revise(T& field, T value) {
    itinerary_.reset();
    Change(field, value);
  }
  void PointsChanged();

  std::vector<KyRoutePoint> points_;
  AltitudeMode altitudeMode_ = AltitudeMode::kOnGround;
  bool circleRoute_ = false;  // the last point leads back to the first
  double speed_ = 20;
  double speedAcceleration_ = 0;
  double rotateSpeed_ = 90;
  mutable std::shared_ptr<const KyItinerary> itinerary_;
};

}  // namespace KyC
