/*
 * Works out a route's timetable once and then answers where a traveller is at a given time. The
 * constructor turns the points into legs through Schedule, which adds up the lap time and stops at
 * a standstill. PlanTurns must come last, as it needs the finished durations. PoseAfter finds the
 * leg for a time and lets that leg work out place and heading.
 */
#include "engine/feature/itinerary.h"

#include <algorithm>

#include "engine/common/sphere_math.h"
#include "engine/feature/route.h"

namespace KyC {
namespace {

constexpr double kShortestLeg = 1e-6;  // metres

// After so many metres; 0 for a traveller that has stopped by then.
double SpeedAfter(double metres, double speed, double acceleration) {
  // From 10 m/s at -1 m/s², 32 m leave 100 - 64 = 36, so 6 m/s; from 50 m on it is 0.
  const double squared = speed * speed + 2 * acceleration * metres;
  return squared > 0 ? std::sqrt(squared) : 0;
}

}  // namespace

KyItinerary::KyItinerary(const KyRoute& route) {
  const std::vector<KyRoutePoint>& points = route.GetPoints();
  if (points.empty()) return;
  const auto placeOf = [&](size_t i) {
    // The remainder leads the last leg of a circle back to point 0.
    return AbsolutePlace(points[i % points.size()].GetPlace(), route.GetAltitudeMode());
  };
  origin_ = placeOf(0);

  double routeSpeed = route.GetSpeed() > 0 ? route.GetSpeed() : 0;
  const size_t legCount = route.IsCircleRoute() ? points.size() : points.size() - 1;
  for (size_t i = 0; i < legCount && !stalls_; ++i) {
    const KyRoutePoint& point = points[i];
    const double length = KyMath::DistanceBetween(placeOf(i), placeOf(i + 1));
    // Also passes over a NaN length. Such a leg takes no time, and PoseAfter divides by the
    // length.
    if (!(length >= kShortestLeg)) continue;
    Schedule({.from = placeOf(i),
              .to = placeOf(i + 1),
              .length = length,
              .speed = point.speed > 0 ? point.speed : routeSpeed,
              .acceleration =
                  point.speedAcceleration != 0 ? point.speedAcceleration : route.GetSpeedAcceleration(),
              .rotateSpeed = point.rotateSpeed > 0 ? point.rotateSpeed : route.GetRotateSpeed()});
    // Follows the route's own speed and acceleration; what a point sets for itself holds for its
    // leg alone.
    routeSpeed = SpeedAfter(length, routeSpeed, route.GetSpeedAcceleration());
  }
  PlanTurns(route.IsCircleRoute());
}

void KyItinerary::Schedule(Leg leg) {
  const double finalSpeed = SpeedAfter(leg.length, leg.speed, leg.acceleration);
  stalls_ = finalSpeed == 0;
  // Length over mean speed: 32 m from 10 down to 6 m/s take 64 / 16 = 4 s. A stalling leg lasts
  // until the speed is used up, 10 / 1 = 10 s.
  leg.duration = stalls_ ? leg.speed / -leg.acceleration : 2 * leg.length / (leg.speed + finalSpeed);
  // Speed and acceleration both 0 give 0 / 0, so the journey ends at this leg's start.
  if (!std::isfinite(leg.duration)) {
    stalls_ = true;
    leg.duration = 0;
  }
  leg.start = lapSeconds_;
  if (!legs_.empty()) leg.keptCourse = legs_.back().CourseAt(legs_.back().to);
  lapSeconds_ += leg.duration;
  legs_.push_back(leg);
}

// A turn that one leg is too short for goes on in the next.
void KyItinerary::PlanTurns(bool circle) {
  double heading = 0;
  for (const bool firstLap : {true, false}) {
    for (Leg& leg : legs_) {
      const bool setsOut = &leg == &legs_.front() && (firstLap || !circle);
      // Index 0 is the first lap. Heading 0 on a course of 90 gives -90; at 30 degrees a second, 2
      // s leave -30, so the next leg takes over a heading of 60.
      leg.lag[!firstLap] = setsOut ? 0 : KyMath::WrapTo180(heading - leg.CourseAt(leg.from));
      heading = leg.PoseAfter(leg.duration, firstLap).heading;
    }
  }
}

double KyItinerary::GetDuration(int laps) const {
  if (stalls_ || lapSeconds_ == 0) return lapSeconds_;
  return laps > 0 ? lapSeconds_ * laps : INFINITY;
}

KyTravelPose KyItinerary::PoseAfter(double seconds, int laps) const {
  if (legs_.empty()) return {origin_};
  const double duration = GetDuration(laps);
  // An end that falls in the first lap needs that lap's lag.
  if (seconds >= duration) return legs_.back().PoseAfter(legs_.back().duration, duration == lapSeconds_);

  const double intoLap = seconds > 0 ? std::fmod(seconds, lapSeconds_) : 0;
  // Searching from the second leg keeps std::prev valid. With starts 0, 10 and 25, second 15 finds
  // the leg at 10.
  const Leg& leg = *std::prev(std::partition_point(legs_.begin() + 1, legs_.end(),
                                                   [&](const Leg& each) { return each.start <= intoLap; }));
  return leg.PoseAfter(intoLap - leg.start, seconds < lapSeconds_);
}

double KyItinerary::Leg::CourseAt(const KyPoint3d& place) const {
  const KyVec3d axis = glm::cross(KyMath::UpAt(from), KyMath::UpAt(to));
  if (glm::length(axis) * kEarthRadius < kShortestLeg) return keptCourse;
  const auto [east, north, up] = KyMath::FrameAt(place.x, place.y);
  // Points along the great circle at this place: on the equator going east, the axis is the north
  // pole and the course 90.
  const KyVec3d ahead = glm::cross(axis, up);
  return glm::degrees(std::atan2(glm::dot(ahead, east), glm::dot(ahead, north)));
}

KyTravelPose KyItinerary::Leg::PoseAfter(double seconds, bool firstLap) const {
  const double metres = seconds > 0 ? (speed + acceleration * seconds / 2) * seconds : 0;
  const KyPoint3d place = KyMath::PlaceBetween(from, to, std::min(metres / length, 1.0));
  const double initialLag = lag[!firstLap];
  // Without a rotate speed the turn is immediate.
  const double lagLeft = rotateSpeed > 0 ? std::max(0.0, std::abs(initialLag) - rotateSpeed * seconds) : 0;
  return {place, CourseAt(place) + std::copysign(lagLeft, initialLag)};
}

}  // namespace KyC
