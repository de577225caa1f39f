#include "engine/render/camera/camera_moves.h"

#include <algorithm>
#include <cmath>

namespace KyC::KyCameraMoves {
namespace {

constexpr double kMinEyeHeight = 0.5;
constexpr double kMinAltitude = -kEarthRadius / 2;

struct Attitude {
  double heading;
  double tilt;
};

KyPose PoseAt(const KyPoint3d& place, const Attitude& attitude) {
  const KyLocalFrame frame = KyMath::FrameAt(place.x, place.y);
  const double heading = glm::radians(attitude.heading);
  const double tilt = glm::radians(attitude.tilt);
  const KyVec3d ahead = frame.north * std::cos(heading) + frame.east * std::sin(heading);
  return {.eye = KyMath::ToWorld(place),
          .right = glm::cross(ahead, frame.up),
          .up = ahead * std::cos(tilt) + frame.up * std::sin(tilt),
          .forward = ahead * std::sin(tilt) - frame.up * std::cos(tilt)};
}

// The heading comes from `right`, which stays level even when the gaze is vertical.
Attitude AttitudeAt(const KyPoint3d& place, const KyPose& pose) {
  const KyLocalFrame frame = KyMath::FrameAt(place.x, place.y);
  return {glm::degrees(std::atan2(-glm::dot(pose.right, frame.north), glm::dot(pose.right, frame.east))),
          glm::degrees(KyMath::AngleBetween(pose.forward, -frame.up))};
}

KyCameraState StateOf(const KyPose& pose, double distance) {
  KyCameraState state;
  state.SetTarget(KyMath::ToPlace(pose.eye + pose.forward * distance), AltitudeMode::kAbsolute);
  const Attitude attitude = AttitudeAt(state.GetTarget(), pose);
  state.heading = attitude.heading;
  state.tilt = attitude.tilt;
  state.distance = distance;
  return state;
}

// Keeps the eye `floor` metres above the sphere at least.
void KeepAbove(KyCameraState& state, double floor) {
  const double lift = floor - state.GetTarget().z;
  state.distance = std::max(state.distance, lift);
  // The law of cosines in the triangle of the earth's centre, the target and the lowest eye allowed. An eye
  // beyond the target's horizon is held to that horizon, or the earth would come between them.
  const double radius = kEarthRadius + state.GetTarget().z;
  const double power = lift * (2 * radius + lift);
  const double reach = lift < 0 ? std::min(state.distance, std::sqrt(-power)) : state.distance;
  const double leastCosine =
      std::clamp((power - reach * reach) / (2 * radius * reach), lift < 0 ? -1.0 : 0.0, 1.0);
  state.tilt = std::min(state.tilt, glm::degrees(std::acos(leastCosine)));
}

// The ground under the eye changes as the eye is moved, so the floor is raised until the eye is clear of it.
void KeepAboveGround(KyCameraState& state, const KyGroundShape& ground) {
  constexpr int kMaxRaises = 4;
  double floor = kMinEyeHeight;
  for (int raise = 0; raise <= kMaxRaises; ++raise) {
    KeepAbove(state, floor);
    if (!ground.IsRaised()) return;
    const double needed = ground.DrawnHeightAt(KyMath::ToPlace(PoseOf(state).eye)) + kMinEyeHeight;
    if (needed <= floor) return;
    floor = needed;
  }
}

// A place on the ground, or above it, where the ground is off the sphere.
void LiftTarget(KyCameraState& state, const KyGroundShape& ground) {
  if (state.altitudeMode == AltitudeMode::kAbsolute) return;
  const double height = ground.DrawnHeightAt(state.GetTarget());
  if (height == 0) return;
  state.altitude = state.GetTarget().z + height;
  state.altitudeMode = AltitudeMode::kAbsolute;
}

// Changes longitude and latitude alone, so north stays where it is on the screen. Near a pole that would spin
// the globe wildly, or cannot be done at all.
std::optional<KyCameraState> DraggedKeepingHeading(KyCameraState state, const KyVec3d& from,
                                                   const KyVec3d& to) {
  constexpr double kMaxSine = 0.98;
  const KyLocalFrame frame = KyMath::FrameAt(state.longitude, state.latitude);
  const double east = glm::dot(from, frame.east);
  const double north = glm::dot(from, frame.north);
  const double up = glm::dot(from, frame.up);

  const double sine = to.z / std::hypot(north, up);
  const bool acrossPole = glm::dot(KyVec2d(from), KyVec2d(frame.up)) <= 0;
  if (acrossPole || !(std::abs(sine) < kMaxSine)) return std::nullopt;
  const double latitude = std::asin(sine) - std::atan2(north, up);
  if (std::abs(latitude) > std::asin(kMaxSine)) return std::nullopt;

  const double outward = up * std::cos(latitude) - north * std::sin(latitude);
  state.longitude = glm::degrees(std::atan2(to.y, to.x) - std::atan2(east, outward));
  state.latitude = glm::degrees(latitude);
  return state;
}

}  // namespace

KyPose PoseOf(const KyCameraState& state) {
  KyPose pose = PoseAt(state.GetTarget(), {state.heading, state.tilt});
  pose.eye -= pose.forward * state.distance;
  return pose;
}

KyCameraState LookingFrom(const KyPoint3d& eye, double heading, double tilt, double distance) {
  return StateOf(PoseAt(eye, {heading, std::clamp(tilt, 0.0, 180.0)}), distance);
}

KyCameraState Constrained(KyCameraState state, const KyGroundShape& ground, bool keepAboveGround) {
  if (IsOnGround(state.altitudeMode)) {
    state.altitudeMode = AltitudeMode::kOnGround;
    state.altitude = 0;
  }
  state.longitude = KyMath::WrapTo180(state.longitude);
  state.latitude = std::clamp(state.latitude, -90.0, 90.0);
  LiftTarget(state, ground);
  state.altitude = std::clamp(state.altitude, kMinAltitude, kMaxDistance);
  state.distance = std::clamp(state.distance, kMinDistance, kMaxDistance);
  state.tilt = std::clamp(state.tilt, 0.0, 180.0);
  state.heading = KyMath::WrapTo360(state.heading);
  if (keepAboveGround) KeepAboveGround(state, ground);
  return state;
}

KyCameraState Grounded(const KyCameraState& state, const KyGroundShape& ground) {
  constexpr double kStepAngle = 1e-3;
  const KyPose pose = PoseOf(state);
  if (state.altitudeMode == AltitudeMode::kOnGround || pose.EyeHeight() <= 0) return state;
  const std::optional<double> distance = ground.Intersect({pose.eye, pose.forward}, kStepAngle);
  if (!distance) return state;
  KyCameraState grounded = StateOf(pose, *distance);
  if (ground.DrawnHeightAt(grounded.GetTarget()) == 0) grounded.altitudeMode = AltitudeMode::kOnGround;
  return grounded;
}

KyCameraState Dragged(const KyCameraState& state, const KyVec3d& from, const KyVec3d& to) {
  if (const auto dragged = DraggedKeepingHeading(state, glm::normalize(from), glm::normalize(to)))
    return *dragged;

  KyPose pose = PoseOf(state);
  for (KyVec3d* vector : {&pose.eye, &pose.right, &pose.up, &pose.forward}) {
    *vector = KyMath::Turn(*vector, from, to);
  }
  KyCameraState turned = StateOf(pose, state.distance);
  turned.altitude = state.altitude;
  turned.altitudeMode = state.altitudeMode;
  return turned;
}

KyCameraState Panned(const KyCameraState& state, const KyVec2d& pan) {
  const KyPose level = PoseAt(state.GetTarget(), {state.heading, 90});
  const KyVec3d step =
      (level.right * pan.x + level.forward * pan.y) * std::min(state.distance, 2 * kEarthRadius);
  return Dragged(state, level.eye, level.eye + step);
}

KyCameraState TurnedAboutEye(const KyCameraState& state, double headingChange, double tiltChange) {
  const KyPose pose = PoseOf(state);
  const KyPoint3d eye = KyMath::ToPlace(pose.eye);
  const Attitude attitude = AttitudeAt(eye, pose);
  return LookingFrom(eye, attitude.heading + headingChange, attitude.tilt + tiltChange, state.distance);
}

}  // namespace KyC::KyCameraMoves
