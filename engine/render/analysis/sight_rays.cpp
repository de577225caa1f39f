#include "engine/render/analysis/sight_rays.h"

#include <cmath>

namespace KyC {
namespace {

// What a sample may lack in elevation, as a sine, and still count as seen past one as high: rounding alone
// must not hide level ground.
constexpr double kTie = 1e-12;
// Metres by which an eye may lie below the ground under it, from rounding, and still stand on it.
constexpr double kFootTolerance = 0.01;

}  // namespace

KySightRays::KySightRays(const KyPoint3d& eye, double radius, const KyGroundHeight& heightAt)
    : frame_(KyMath::FrameAt(eye.x, eye.y)), eye_(frame_.up * (kEarthRadius + eye.z)), radius_(radius) {
  samples_.resize(IndexOf(kDirections, 0));
  for (int direction = 0; direction < kDirections; ++direction) Cast(direction, heightAt);
}

KyVec3d KySightRays::GroundAt(int direction, int step) const {
  return UpAt(direction, step) * (kEarthRadius + SampleAt(direction, step).height);
}

int KySightRays::FarthestSeen(int direction) const {
  for (int step = kSteps; step > 0; --step) {
    if (IsSeen(direction, step)) return step;
  }
  return 0;
}

std::optional<bool> KySightRays::IsSeen(const KyPoint3d& place) const {
  const KyVec3d up = KyMath::UpAt(place);
  const double share = KyMath::AngleBetween(frame_.up, up) * kEarthRadius / radius_;
  const long step = std::lround(share * kSteps);
  if (step > kSteps) return std::nullopt;
  const double bearing = std::atan2(glm::dot(up, frame_.east), glm::dot(up, frame_.north));
  const long direction = (std::lround(bearing / (2 * kPi) * kDirections) + kDirections) % kDirections;
  return IsSeen(static_cast<int>(direction), static_cast<int>(step));
}

KyVec3d KySightRays::UpAt(int direction, int step) const {
  const double bearing = 2 * kPi * direction / kDirections;
  const double arc = radius_ * step / kSteps / kEarthRadius;
  const KyVec3d toward = frame_.north * std::cos(bearing) + frame_.east * std::sin(bearing);
  return frame_.up * std::cos(arc) + toward * std::sin(arc);
}

void KySightRays::Cast(int direction, const KyGroundHeight& heightAt) {
  // The sine of the steepest elevation so far, seen from the eye. An eye on the ground under it sees that
  // ground, and one below it sees nothing.
  double highest = -1;
  for (int step = 0; step <= kSteps; ++step) {
    const KyVec3d up = UpAt(direction, step);
    const KyPoint3d place = KyMath::ToPlace(up * kEarthRadius);
    const double height = heightAt({place.x, place.y});
    Sample& sample = samples_[IndexOf(direction, step)];
    sample.height = static_cast<float>(height);
    if (step == 0) {
      sample.seen = glm::length(eye_) - kEarthRadius >= height - kFootTolerance;
      highest = sample.seen ? -1 : 2;
      continue;
    }
    const KyVec3d offset = up * (kEarthRadius + height) - eye_;
    const double elevation = glm::dot(offset, frame_.up) / glm::length(offset);
    sample.seen = elevation >= highest - kTie;
    highest = std::max(highest, elevation);
  }
}

}  // namespace KyC
