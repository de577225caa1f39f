#pragma once

#include "engine/common/part.h"
#include "engine/feature/route.h"
#include "engine/feature/styles/extrude_style.h"
#include "engine/feature/styles/style.h"
#include "engine/render/animation/ani_effect.h"

namespace KyC {

// Takes the date and time from a start to an end; or, with real time, lets it pass from the start as the
// clock does.
class KyAniEffectTimeChange
    : public KyKind<KyAniEffectTimeChange, KyAniEffect, KyAniEffect::Type::kTimeChange> {
 public:
  bool IsRealTimeUsed() const { return realTime_; }
  void SetRealTimeUsed(bool used) { Change(realTime_, used); }
  KyTime GetStartTime() const { return ToTime(start_); }
  void SetStartTime(const KyTime& time) { Change(start_, FromTime(time)); }
  KyTime GetEndTime() const { return ToTime(end_); }
  void SetEndTime(const KyTime& time) { Change(end_, FromTime(time)); }

  // The time at that moment.
  KyTime TimeAt(const KyAniMoment& moment) const;

  // Each time as its year, month, day, hour, minute and second.
  static void Fields(auto&& visit) {
    KyAniEffect::Fields(visit);
    visit("realTime", &KyAniEffectTimeChange::realTime_);
    visit("startTime", &KyAniEffectTimeChange::start_);
    visit("endTime", &KyAniEffectTimeChange::end_);
  }

 protected:
  void ApplyTo(KyAniObject& target, const KyAniMoment& moment, KyAniStage& stage) const override;

 private:
  static KyTime ToTime(const std::vector<double>& fields);
  static std::vector<double> FromTime(const KyTime& time);

  bool realTime_ = false;
  std::vector<double> start_ = {2000, 6, 21, 12, 0, 0};
  std::vector<double> end_ = start_;
};

// Passes a feature from one style to another of the same kind.
class KyAniEffectStyleChange
    : public KyKind<KyAniEffectStyleChange, KyAniEffect, KyAniEffect::Type::kStyleChange> {
 public:
  KyStyle* GetStartStyle() const { return Lend(start_); }
  void SetStartStyleCopy(const KyStyle* style) { ReplaceByCopy(start_, style); }
  KyStyle* GetEndStyle() const { return Lend(end_); }
  void SetEndStyleCopy(const KyStyle* style) { ReplaceByCopy(end_, style); }

  static void Fields(auto&& visit) {
    KyAniEffect::Fields(visit);
    visit("startStyle", &KyAniEffectStyleChange::start_);
    visit("endStyle", &KyAniEffectStyleChange::end_);
  }

 protected:
  void ApplyTo(KyAniObject& target, const KyAniMoment& moment, KyAniStage& stage) const override;

 private:
  KyPart<KyStyle> start_;
  KyPart<KyStyle> end_;
};

// Passes a feature from one extrusion to another: a building that grows.
class KyAniEffectExtrudeStyleChange
    : public KyKind<KyAniEffectExtrudeStyleChange, KyAniEffect, KyAniEffect::Type::kExtrudeStyleChange> {
 public:
  KyExtrudeStyle* GetStartExtrudeStyle() const { return Lend(start_); }
  void SetStartExtrudeStyleCopy(const KyExtrudeStyle* style) { ReplaceByCopy(start_, style); }
  KyExtrudeStyle* GetEndExtrudeStyle() const { return Lend(end_); }
  void SetEndExtrudeStyleCopy(const KyExtrudeStyle* style) { ReplaceByCopy(end_, style); }

  static void Fields(auto&& visit) {
    KyAniEffect::Fields(visit);
    visit("startExtrudeStyle", &KyAniEffectExtrudeStyleChange::start_);
    visit("endExtrudeStyle", &KyAniEffectExtrudeStyleChange::end_);
  }

 protected:
  void ApplyTo(KyAniObject& target, const KyAniMoment& moment, KyAniStage& stage) const override;

 private:
  KyPart<KyExtrudeStyle> start_ = KyPart<KyExtrudeStyle>::Fresh();
  KyPart<KyExtrudeStyle> end_ = KyPart<KyExtrudeStyle>::Fresh();
};

// Carries its object along a route at the route's speeds, heading along the way: once, or round and round
// a circle route, for as long as it runs.
class KyAniEffectRoute : public KyKind<KyAniEffectRoute, KyAniEffect, KyAniEffect::Type::kRoute> {
 public:
  KyRoute* GetRoute() const { return Lend(route_); }
  void SetRouteCopy(const KyRoute* route) { ReplaceByCopy(route_, route); }

  static void Fields(auto&& visit) {
    KyAniEffect::Fields(visit);
    visit("route", &KyAniEffectRoute::route_);
  }

 protected:
  void ApplyTo(KyAniObject& target, const KyAniMoment& moment, KyAniStage& stage) const override;

 private:
  KyPart<KyRoute> route_ = KyPart<KyRoute>::Fresh();
};

// Flies the camera from one view to another. On the way it may rise to a zoom-out distance from what it
// looks at, worked out from how far apart the two views are when that is automatic, and lean to a zoom-out
// tilt; it takes the zoom-out time in seconds to rise and as long to come down again.
class KyAniEffectCameraStateChange
    : public KyKind<KyAniEffectCameraStateChange, KyAniEffect, KyAniEffect::Type::kCameraStateChange> {
 public:
  const KyCameraState& GetStartCameraState() const { return *start_.get(); }
  void SetStartCameraState(const KyCameraState& state) { SetState(start_, state); }
  const KyCameraState& GetEndCameraState() const { return *end_.get(); }
  void SetEndCameraState(const KyCameraState& state) { SetState(end_, state); }
  float GetZoomOutTime() const { return zoomOutTime_; }
  void SetZoomOutTime(float seconds) { Change(zoomOutTime_, seconds); }

  // Kept in the object itself, as the engine has always had them.
  bool zoomOutAltUsed = false;
  bool autoCalcZoomOutAlt = false;
  bool zoomOutTiltUsed = false;
  double zoomOutAlt = 0;
  float zoomOutTilt = 0;

  // The view at that moment.
  KyCameraState StateAt(const KyAniMoment& moment) const;

  static void Fields(auto&& visit) {
    KyAniEffect::Fields(visit);
    visit("startState", &KyAniEffectCameraStateChange::start_);
    visit("endState", &KyAniEffectCameraStateChange::end_);
    visit("zoomOutAltUsed", &KyAniEffectCameraStateChange::zoomOutAltUsed);
    visit("autoCalcZoomOutAlt", &KyAniEffectCameraStateChange::autoCalcZoomOutAlt);
    visit("zoomOutTiltUsed", &KyAniEffectCameraStateChange::zoomOutTiltUsed);
    visit("zoomOutAlt", &KyAniEffectCameraStateChange::zoomOutAlt);
    visit("zoomOutTilt", &KyAniEffectCameraStateChange::zoomOutTilt);
    visit("zoomOutTime", &KyAniEffectCameraStateChange::zoomOutTime_);
  }

 protected:
  void ApplyTo(KyAniObject& target, const KyAniMoment& moment, KyAniStage& stage) const override;

 private:
  void SetState(KyPart<KyCameraState>& part, const KyCameraState& state);
  // How far it has risen, from 0 at either end to 1 at the top.
  double RiseAt(const KyAniMoment& moment) const;
  double ZoomOutDistance() const;

  KyPart<KyCameraState> start_ = KyPart<KyCameraState>::Fresh();
  KyPart<KyCameraState> end_ = KyPart<KyCameraState>::Fresh();
  float zoomOutTime_ = 0;
};

// Changes a label. Scripts have no name for the label it would change to, so it keeps only the base
// settings and changes nothing.
class KyAniEffectLabelChange
    : public KyKind<KyAniEffectLabelChange, KyAniEffect, KyAniEffect::Type::kLabelChange> {
 protected:
  void ApplyTo(KyAniObject&, const KyAniMoment&, KyAniStage&) const override {}
};

}  // namespace KyC
