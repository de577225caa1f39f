/*
 * Holds the camera state and lets one source at a time move it: the legs of a flight, or else the
 * glide that follows input. Update is the clock that drives both, and a paused flight leaves room
 * for the glide. New states pass through Admit, which refuses numbers that are not finite and
 * brings the rest into range over the present ground. MoveTo also marks the camera as moving, and
 * Update lets it come to rest. A flight is a queue of legs under one id, and its end is announced
 * once, whether it arrived or was stopped.
 */
#include "engine/render/camera/sphere_camera.h"

#include <algorithm>

#include "engine/render/camera/camera_moves.h"
#include "engine/render/camera/targets.h"
#include "engine/render/camera/transfer_flight.h"
#include "platform/system.h"

namespace KyC {
namespace {

// A drag pauses between mouse messages. That is not yet a stop.
constexpr double kRestSeconds = 0.15;

bool RequireFinite(bool finite) {
  if (!finite) Platform::Report("the camera was given a number that is not finite");
  return finite;
}

}  // namespace

void KySphereCamera::JumpTo(const KyCameraState& state) {
  const std::optional<KyCameraState> admitted = Admit(state);
  // Refused before StopCamera, so a bad state leaves a running flight alone.
  if (!admitted) return;
  StopCamera();
  MoveTo(*admitted);
}

void KySphereCamera::JumpTo(const KyPoint3d& place, AltitudeMode mode, double distance) {
  KyCameraState state = state_;
  state.SetTarget(place, mode);
  state.distance = distance;
  JumpTo(state);
}

void KySphereCamera::FlyTo(const KyCameraState& state, int flightId) {
  // The goal is constrained before the flight is planned, so that it aims at a view the camera can
  // take.
  if (const auto goal = Admit(state))
    BeginFlight(std::make_unique<KyTransferFlight>(state_, *goal), flightId);
}

void KySphereCamera::FlyTo(const KyPoint3d& place, AltitudeMode mode, double heading, double tilt,
                           double distance, int flightId) {
  KyCameraState state;
  state.SetTarget(place, mode);
  state.heading = heading;
  state.tilt = tilt;
  state.distance = distance;
  FlyTo(state, flightId);
}

void KySphereCamera::FlyTo(const KyTarget& target, double heading, double tilt, double distance,
                           int flightId) {
  if (target.ownView && heading == 0 && tilt == 0 && distance == kDefaultDistance)
    return FlyTo(*target.ownView, flightId);
  FlyTo(target.place, target.mode, heading, tilt, distance, flightId);
}

void KySphereCamera::FlyAroundCenter(bool clockwise, double degreesPerSecond, Repeat repeat, int flightId) {
  Circle(KyCirclingFlight::Pivot::kCenter, clockwise, degreesPerSecond, repeat, flightId);
}

void KySphereCamera::FlyAroundEye(bool clockwise, double degreesPerSecond, Repeat repeat, int flightId) {
  Circle(KyCirclingFlight::Pivot::kEye, clockwise, degreesPerSecond, repeat, flightId);
}

void KySphereCamera::FlyAroundPoint(const KyPoint3d& place, bool clockwise, double degreesPerSecond,
                                    Repeat repeat, int flightId) {
  KyCameraState state = state_;
  state.SetTarget(place, AltitudeMode::kAbsolute);
  const std::optional<KyCameraState> start = Admit(state);
  if (!start || !RequireFinite(std::isfinite(degreesPerSecond))) return;
  // This empties the queue by way of BeginFlight, so the circling leg can only be added
  // afterwards. That leg starts from the same state in which the first one ends.
  FlyTo(*start, flightId);
  legs_.push_back(std::make_unique<KyCirclingFlight>(*start, KyCirclingFlight::Pivot::kCenter, clockwise,
                                                     degreesPerSecond, repeat));
}

void KySphereCamera::FlyEyeAlongWithLine(const KyGeometry& line, const KyLineFlightParam& param,
                                         int flightId) {
  std::vector<KyPoint3d> places;
  line.VisitPlaces(
      [&](const KyPoint3d& place) { places.push_back(GetGround().Resolve(place, line.GetAltitudeMode())); });
  if (!KyLineFlight::CanFly(places, param)) return Platform::Report("the camera cannot fly along that line");
  auto along = std::make_unique<KyLineFlight>(std::move(places), param);
  // Advancing by 0 seconds gives the view at the start of the line without using up any of it.
  const std::optional<KyCameraState> start = Admit(along->Advance(0, setting_));
  if (!start) return;
  FlyTo(*start, flightId);
  legs_.push_back(std::move(along));
}

KyCameraState KySphereCamera::GetFullExtent() const {
  constexpr double kShareOfScreen = 0.84;
  const KyView view = GetView();
  // The angle from the middle of the screen to the edge of the earth. The line of sight touches
  // the globe there, so the eye is radius / sin(angle) from its centre: at 30 degrees that is two
  // radii, or one above the ground.
  const double halfAngle =
      std::atan(kShareOfScreen * std::min(view.size.x, view.size.y) / 2 / view.focalLength);
  KyCameraState state;
  state.longitude = state_.longitude;
  state.latitude = state_.latitude;
  state.distance = kEarthRadius / std::sin(halfAngle) - kEarthRadius;
  return state;
}

void KySphereCamera::ContinueFly() {
  // Restarts the clock, or the time since the last Update would count as flown.
  if (std::exchange(paused_, false)) updatedAt_ = window_.Now();
}

void KySphereCamera::PauseCamera() {
  PauseFly();
  glide_ = {};
}

void KySphereCamera::StopCamera() {
  StopFly();
  glide_ = {};
}

void KySphereCamera::SetUnderGroundLocked(bool locked) {
  underGroundLocked_ = locked;
  // Admits the present state again, so that the new rule applies at once.
  MoveTo(state_);
}

bool KySphereCamera::GiveWay() {
  // A paused flight is not flying, so input gets through even here.
  if (clickBlock_ == ClickBlock::kIgnored) return !IsFlying();
  clickBlock_ == ClickBlock::kPauses ? PauseFly() : StopFly();
  return true;
}

void KySphereCamera::Steer(const KyCameraState& state) {
  if (GiveWay()) MoveTo(state);
}

void KySphereCamera::Nudge(const KyPush& push, std::optional<KyVec2d> anchor) {
  if (GiveWay()) glide_.Nudge(push, anchor);
}

void KySphereCamera::Hold(const KyPush& rate) {
  // A rate of 0 gets through even when a flight will not give way, or a released key would go on
  // pushing. It does not stop the flight either.
  if (rate.Strength() == 0 || GiveWay()) glide_.Hold(rate);
}

void KySphereCamera::Update() {
  const double now = window_.Now();
  const double seconds = now - std::exchange(updatedAt_, now);
  if (IsFlying()) {
    AdvanceFlight(seconds);
  } else if (glide_.IsActive()) {
    MoveTo(glide_.Advance(seconds, state_, GetView().size, GetGround()));
  }
  // Ground that rose or sank takes the view with it, and under it the eye stays clear of it.
  const bool reshaped = std::exchange(groundVersion_, GetGround().GetVersion()) != groundVersion_;
  if (std::exchange(heightChanges_, GetGround().GetHeightChangeCount()) != heightChanges_ || reshaped) {
    // Calls Change and not MoveTo, so that a change of the ground does not put off the camera's
    // coming to rest.
    if (const std::optional<KyCameraState> admitted = Admit(state_)) Change(state_, *admitted);
  }
  if (!IsFlying() && now - movedAt_ >= kRestSeconds) SetMoving(false);
}

KyPose KySphereCamera::GetPose() const { return KyCameraMoves::PoseOf(state_); }

std::optional<KyCameraState> KySphereCamera::Admit(const KyCameraState& state) const {
  if (!RequireFinite(AreFieldsFinite(state))) return std::nullopt;
  return KyCameraMoves::Constrained(state, GetGround(), underGroundLocked_);
}

void KySphereCamera::MoveTo(const KyCameraState& state) {
  const std::optional<KyCameraState> admitted = Admit(state);
  // An unchanged state leaves movedAt_ alone, so a camera pushed against a limit can come to rest.
  if (!admitted || *admitted == state_) return;
  Change(state_, *admitted);
  movedAt_ = window_.Now();
  SetMoving(true);
}

void KySphereCamera::Circle(KyCirclingFlight::Pivot pivot, bool clockwise, double degreesPerSecond,
                            Repeat repeat, int flightId) {
  if (!RequireFinite(std::isfinite(degreesPerSecond))) return;
  BeginFlight(std::make_unique<KyCirclingFlight>(state_, pivot, clockwise, degreesPerSecond, repeat),
              flightId);
}

void KySphereCamera::BeginFlight(std::unique_ptr<KyFlight> leg, int flightId) {
  // Has to come before flightId_ is set, since it announces the end of the old flight under the
  // old id.
  StopCamera();
  legs_.push_back(std::move(leg));
  flightId_ = flightId;
  paused_ = false;
  updatedAt_ = window_.Now();
  SetMoving(true);
}

void KySphereCamera::AdvanceFlight(double seconds) {
  MoveTo(legs_.front()->Advance(seconds, setting_));
  if (!legs_.front()->HasArrived()) return;
  // An earlier leg hands over without an announcement, and the next one starts with the following
  // Update.
  legs_.size() > 1 ? legs_.pop_front() : EndFlight(true);
}

void KySphereCamera::EndFlight(bool arrived) {
  if (legs_.empty()) return;
  legs_.clear();
  AnnounceFlyOver(flightId_, arrived);
}

}  // namespace KyC
