#pragma once

#include <vector>

#include "engine/common/points.h"

namespace KyC {

class KyRoute;

struct KyTravelPose {
  KyPoint3d place;     // in the route's altitude mode
  double heading = 0;  // degrees clockwise from north
};

// When a traveller is where on a route. It goes round `laps` times, or for ever if that is 0 or less; where
// it comes to a standstill on the way, its journey ends.
class KyItinerary {
 public:
  explicit KyItinerary(const KyRoute& route);

  // In seconds; may be infinite.
  double GetDuration(int laps) const;
  KyTravelPose PoseAfter(double seconds, int laps = 1) const;

 private:
  // The way from one point to the next, along the great circle.
  struct Leg {
    KyPoint3d from;
    KyPoint3d to;
    double length = 0;
    double speed = 0;  // at its start
    double acceleration = 0;
    double rotateSpeed = 0;
    double start = 0;  // seconds into the lap
    double duration = 0;
    // The course of a leg that leads straight up or down, and so has none of its own.
    double keptCourse = 0;
    // How far the heading is off the course at its start: in the first lap, and in those after it.
    double lag[2] = {};

    double CourseAt(const KyPoint3d& place) const;
    KyTravelPose PoseAfter(double seconds, bool firstLap) const;
  };

  void Schedule(Leg leg);
  void PlanTurns(bool circle);

  KyPoint3d origin_;
  std::vector<Leg> legs_;
  double lapSeconds_ = 0;
  bool stalls_ = false;
};

}  // namespace KyC
