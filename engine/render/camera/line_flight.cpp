/*
 * Measures the line once into running distances, then turns the distance travelled into a place
 * and a heading by searching them. Each step moves the eye on, and lets its heading follow that of
 * the line no faster than the turning speed. CanFly has to hold before a flight is built, since
 * the search needs a line with length.
 */
#include "engine/render/camera/line_flight.h"

#include <algorithm>

#include "engine/render/camera/camera_moves.h"

namespace KyC {
namespace {

constexpr double kLookAhead = 100;

std::vector<double> DistancesAlong(const std::vector<KyPoint3d>& line) {
  std::vector<double> distances{0};
  for (size_t i = 1; i < line.size(); ++i) {
    distances.push_back(distances.back() + KyMath::DistanceBetween(line[i - 1], line[i]));
  }
  return distances;
}

}  // namespace

bool KyLineFlight::CanFly(const std::vector<KyPoint3d>& line, const KyLineFlightParam& param) {
  const double length = DistancesAlong(line).back();
  // One sum tests them all: an infinite or NaN term leaves it infinite or NaN.
  return length > 0 && std::isfinite(length + param.height + param.tilt + param.headingOffset);
}

KyLineFlight::KyLineFlight(std::vector<KyPoint3d> line, const KyLineFlightParam& param)
    : line_(std::move(line)),
      distances_(DistancesAlong(line_)),
      param_(param),
      heading_(StationAt(0).heading) {}

KyCameraState KyLineFlight::Advance(double seconds, const KyCameraSphereSetting& setting) {
  const double length = distances_.back();
  travelled_ += std::min(seconds * setting.GetFlyAlongLineSpeed(), length);
  // The wrap keeps a repeating flight below the length, so it never counts as arrived.
  travelled_ = param_.repeat ? std::fmod(travelled_, length) : std::min(travelled_, length);

  Station station = StationAt(travelled_);
  const double maxTurn = seconds * setting.GetFlyAlongLineRotateSpeed();
  // Turns the short way round: from 350 to 10 degrees is 20 forward, not 340 back.
  heading_ += std::clamp(KyMath::WrapTo180(station.heading - heading_), -maxTurn, maxTurn);
  station.place.z += param_.height;
  const double heading = (param_.followHeading ? heading_ : 0) + param_.headingOffset;
  return KyCameraMoves::LookingFrom(station.place, heading, param_.tilt, kLookAhead);
}

KyLineFlight::Station KyLineFlight::StationAt(double distance) const {
  // Searching for a distance above 0 skips the stretches that have no length.
  const double sought = std::max(distance, std::numeric_limits<double>::min());
  // The first distance is 0, so end is at least 1. With distances 0, 0 and 5, a distance of 0
  // gives end 2, and the division below is by 5.
  const size_t end = std::lower_bound(distances_.begin(), distances_.end(), sought) - distances_.begin();
  const double share = (distance - distances_[end - 1]) / (distances_[end] - distances_[end - 1]);
  const KyPoint3d place = KyMath::PlaceBetween(line_[end - 1], line_[end], share);
  const KyVec3d chord = KyMath::UpAt(line_[end]) - KyMath::UpAt(line_[end - 1]);
  const KyLocalFrame frame = KyMath::FrameAt(place.x, place.y);
  return {place, glm::degrees(std::atan2(glm::dot(chord, frame.east), glm::dot(chord, frame.north)))};
}

}  // namespace KyC
