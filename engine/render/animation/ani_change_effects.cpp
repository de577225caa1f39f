/*
 * Turns a moment of a running effect into a value and hands it to the animated object: a time, a
 * blended style or extrusion, a pose on a route, or a camera view. Each ApplyTo works from the
 * effect's settings and the moment, and changes nothing in the effect. Routes and real time follow
 * elapsed seconds; the rest follow the moment's share. Times are stored as lists of six numbers
 * and pass through seconds since 1970 to be interpolated.
 */
#include "engine/render/animation/ani_change_effects.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <limits>
#include <numbers>

#include "engine/common/calendar_time.h"
#include "engine/common/sphere_math.h"
#include "engine/render/animation/abilities.h"

namespace KyC {

namespace {

// Kept within what an int holds, as a file may say anything.
double FieldOf(const std::vector<double>& fields, std::size_t index) {
  // A missing, infinite or NaN field reads as 0, so a list shorter than six is still usable.
  const double field = index < fields.size() && std::isfinite(fields[index]) ? fields[index] : 0;
  return std::clamp(field, double{std::numeric_limits<int>::min()}, double{std::numeric_limits<int>::max()});
}

double SecondsOf(const std::vector<double>& fields) {
  const auto at = [&](std::size_t index) { return FieldOf(fields, index); };
  return SecondsSince1970(at(0), at(1), at(2), at(3), at(4), at(5));
}

std::vector<double> FieldsOf(double seconds) {
  using namespace std::chrono;
  // Floor rather than truncation puts times before 1970 on the right day: -1 second is day -1, at
  // 23:59:59. The clamp keeps both the cast to int and the year that std::chrono can hold in
  // range.
  const double dayNumber = std::clamp(std::floor(seconds / 86'400), -1e7, 1e7);
  const year_month_day date{sys_days{days{static_cast<int>(dayNumber)}}};
  // Rounding is capped at 86,399, so 23:59:59.7 stays the last second of its day instead of
  // becoming hour 24.
  const int inDay = static_cast<int>(std::clamp(std::round(seconds - dayNumber * 86'400), 0.0, 86'399.0));
  const auto number = [](auto value) { return static_cast<double>(value); };
  return {number(static_cast<int>(date.year())),
          number(static_cast<unsigned>(date.month())),
          number(static_cast<unsigned>(date.day())),
          number(inDay / 3'600),
          number(inDay / 60 % 60),
          number(inDay % 60)};
}

}  // namespace

KyTime KyAniEffectTimeChange::ToTime(const std::vector<double>& fields) {
  // FieldOf has already bounded the value, so the cast cannot overflow an int.
  const auto at = [&](std::size_t index) { return static_cast<int>(FieldOf(fields, index)); };
  return {at(0), at(1), at(2), at(3), at(4), at(5)};
}

std::vector<double> KyAniEffectTimeChange::FromTime(const KyTime& time) {
  const auto number = [](int value) { return static_cast<double>(value); };
  return {number(time.GetYear()), number(time.GetMonth()),  number(time.GetDay()),
          number(time.GetHour()), number(time.GetMinute()), number(time.GetSecond())};
}

KyTime KyAniEffectTimeChange::TimeAt(const KyAniMoment& moment) const {
  const double start = SecondsOf(start_);
  // Real time ignores the end: 90 seconds after a 12:00:00 start gives 12:01:30. Otherwise a share
  // of 0.5 between 12:00 and 14:00 gives 13:00.
  const double seconds =
      realTime_ ? start + moment.seconds : start + (SecondsOf(end_) - start) * moment.share;
  return ToTime(FieldsOf(seconds));
}

void KyAniEffectTimeChange::ApplyTo(KyAniObject& target, const KyAniMoment& moment, KyAniStage& stage) const {
  target.AnimateTime(TimeAt(moment), stage);
}

void KyAniEffectStyleChange::ApplyTo(KyAniObject& target, const KyAniMoment& moment,
                                     KyAniStage& stage) const {
  // With either style unset there is nothing to blend, and the target is left untouched.
  if (!start_ || !end_) return;
  const std::unique_ptr<KyStyle> blended = BlendStyles(*start_.get(), *end_.get(), moment.share);
  if (blended) target.AnimateStyle(*blended, stage);
}

void KyAniEffectExtrudeStyleChange::ApplyTo(KyAniObject& target, const KyAniMoment& moment,
                                            KyAniStage& stage) const {
  if (start_ && end_)
    target.AnimateExtrudeStyle(BlendExtrudeStyles(*start_.get(), *end_.get(), moment.share), stage);
}

void KyAniEffectRoute::ApplyTo(KyAniObject& target, const KyAniMoment& moment, KyAniStage& stage) const {
  if (!route_ || route_->GetCount() == 0) return;
  // Seconds rather than the share are passed, so the route's own speeds hold whatever the effect's
  // duration. An ordinary route is travelled once; a circle route passes 0 and keeps going round.
  const KyTravelPose pose = route_->GetItinerary().PoseAfter(moment.seconds, route_->IsCircleRoute() ? 0 : 1);
  target.AnimatePosition(pose.place, stage);
  target.AnimateHeading(pose.heading, stage);
}

void KyAniEffectCameraStateChange::SetState(KyPart<KyCameraState>& part, const KyCameraState& state) {
  // Refusing fields that are not finite keeps NaN from spreading through StateAt, and an equal
  // state raises no change.
  if (!AreFieldsFinite(state) || *part.get() == state) return;
  *part.get() = state;
  Changed();
}

double KyAniEffectCameraStateChange::RiseAt(const KyAniMoment& moment) const {
  const double duration = moment.duration;
  // With no zoom-out time, or one that leaves no room to rise and come down, half a sine wave
  // spans the whole flight, peaking at share 0.5. Returning here also keeps smoothstep from being
  // called with equal edges.
  if (zoomOutTime_ <= 0 || 2 * zoomOutTime_ >= duration) return std::sin(std::numbers::pi * moment.share);
  const double elapsed = moment.share * duration;
  // The nearer end decides, so rise and descent mirror each other. With a zoom-out time of 2 in a
  // flight of 10 seconds, 1 second from either end gives 0.5, and seconds 2 to 8 stay at 1.
  return glm::smoothstep(0.0, double{zoomOutTime_}, std::min(elapsed, duration - elapsed));
}

// Far enough from the ground that the way between the two views is in sight from its middle.
double KyAniEffectCameraStateChange::ZoomOutDistance() const {
  if (!autoCalcZoomOutAlt) return zoomOutAlt;
  const double apart = KyMath::DistanceBetween(start_->GetTarget(), end_->GetTarget());
  // Views at distances 500 and 800 whose targets are 3,000 apart give 3,000.
  return std::max({start_->distance, end_->distance, apart});
}

KyCameraState KyAniEffectCameraStateChange::StateAt(const KyAniMoment& moment) const {
  KyCameraState state = BlendFields(*start_.get(), *end_.get(), moment.share);
  const KyPoint3d from{start_->longitude, start_->latitude, start_->altitude};
  const KyPoint3d to{end_->longitude, end_->latitude, end_->altitude};
  // Blended as plain numbers, longitudes 179 and -179 would pass through 0, so the target's place
  // is worked out separately and overwrites the blended fields.
  const KyPoint3d target = KyMath::PlaceBetween(from, to, moment.share);
  state.longitude = target.x;
  state.latitude = target.y;
  state.altitude = target.z;
  const double rise = RiseAt(moment);
  // The zoom-out only ever adds distance: at 400, with a zoom-out of 1,000 and a rise of 0.5, the
  // result is 700, while a zoom-out of 300 changes nothing. The tilt may move either way.
  if (zoomOutAltUsed) state.distance += std::max(0.0, ZoomOutDistance() - state.distance) * rise;
  if (zoomOutTiltUsed) state.tilt += (zoomOutTilt - state.tilt) * rise;
  return state;
}

void KyAniEffectCameraStateChange::ApplyTo(KyAniObject& target, const KyAniMoment& moment,
                                           KyAniStage& stage) const {
  target.AnimateCamera(StateAt(moment), stage);
}

}  // namespace KyC
