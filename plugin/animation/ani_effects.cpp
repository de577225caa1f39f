/*
 * Binds the names that scripts use on animation effects to the engine's getters, setters and
 * fields, and picks an effect's wrapper by its kind. A Declare adds just what its own kind has;
 * the common names come from KyAAniEffect, and StartValue and EndValue from
 * KyAAniEffectValueChange. Styles and routes are written through SetCopy, so the script's object
 * stays separate from the effect's. Effects reach scripts through WrapAniEffect.
 */
#include "plugin/animation/ani_effects.h"

#include "plugin/animation/route.h"
#include "plugin/binding/text.h"
#include "plugin/styles/extrude_style.h"
#include "plugin/styles/style.h"
#include "plugin/values/calendar_time.h"
#include "plugin/values/camera_state.h"
#include "plugin/values/point3d.h"

namespace {

using Effect = KyC::KyAniEffect;

// Names arrive as UTF-8 and are kept, and read back, in the default code page.
void SetName(Effect& effect, const KyC::KyString& name) {
  effect.SetName(KyC::KyUtility::UTF8ToDefaultString(name.Bytes()));
}

// The effect keeps copies; what scripts read is a loan of those. Null leaves them as they are, and a wrapper
// that holds nothing removes them.
template <class>
struct CopyingSetterOf;
// Takes the class out of a setter's type, so that SetCopy can type its first parameter from the
// setter alone. The pattern matches only a void member function with one const pointer parameter;
// a setter of another shape fails to compile.
template <class Kind, class Part>
struct CopyingSetterOf<void (Kind::*)(const Part*)> {
  using Owner = Kind;
};

template <class Wrapped, auto kSet>
void SetCopy(typename CopyingSetterOf<decltype(kSet)>::Owner& effect,
             const boost::shared_ptr<Wrapped>& given) {
  // Two cases must stay apart here: no wrapper at all, which skips the setter, and a wrapper whose
  // Get() is null, which still calls it.
  if (given) (effect.*kSet)(given->Get());
}

}  // namespace

void KyAAniEffect::Declare(Names& names) {
  names.ReadOnly("Type", &Effect::GetType)
      .Property("Name", &Effect::GetName, &SetName)
      .Property("Smooth", &Effect::IsSmooth, &Effect::SetSmooth)
      .Property("RepeatCount", &Effect::GetRepeatCount, &Effect::SetRepeatCount)
      .Property("FrameCount", &Effect::GetFrameCount, &Effect::SetFrameCount);
}

void KyAAniEffectVisibility::Declare(Names& names) {
  using Visibility = KyC::KyAniEffectVisibility;
  names.Property("Visible", &Visibility::IsVisible, &Visibility::SetVisible);
}

void KyAAniEffectMove::Declare(Names& names) {
  using Move = KyC::KyAniEffectMove;
  names.Property("StartPos", &Move::GetStartPos, &Move::SetStartPos)
      .Property("EndPos", &Move::GetEndPos, &Move::SetEndPos);
}

void KyAAniEffectRot::Declare(Names& names) {
  using Rot = KyC::KyAniEffectRot;
  names.Property("StartRotation", &Rot::GetStartRotation, &Rot::SetStartRotation)
      .Property("EndRotation", &Rot::GetEndRotation, &Rot::SetEndRotation);
}

void KyAAniEffectScale::Declare(Names& names) {
  using Scale = KyC::KyAniEffectScale;
  names.Property("StartScale", &Scale::GetStartScale, &Scale::SetStartScale)
      .Property("EndScale", &Scale::GetEndScale, &Scale::SetEndScale);
}

// Wrappers derived from this one, such as KyAAniEffectLineGrow, get both names without declaring
// them.
void KyAAniEffectValueChange::Declare(Names& names) {
  using Value = KyC::KyAniEffectValueChange;
  names.Property("StartValue", &Value::GetStartValue, &Value::SetStartValue)
      .Property("EndValue", &Value::GetEndValue, &Value::SetEndValue);
}

// Adds the angle to the inherited StartValue and EndValue. A script that writes 0.1 reads back the
// nearest float, about 0.1000000015, so an exact comparison can fail.
void KyAAniEffectClipGrow::Declare(Names& names) {
  using Clip = KyC::KyAniEffectClipGrow;
  // A double to scripts, kept to single precision.
  names.Property(
      "ClipAngle", [](Clip& clip) -> double { return clip.GetClipAngle(); },
      [](Clip& clip, double degrees) { clip.SetClipAngle(static_cast<float>(degrees)); });
}

void KyAAniEffectTimeChange::Declare(Names& names) {
  using Time = KyC::KyAniEffectTimeChange;
  names.Property("RealTimeUsed", &Time::IsRealTimeUsed, &Time::SetRealTimeUsed)
      .Property("StartTime", &Time::GetStartTime, &Time::SetStartTime)
      .Property("EndTime", &Time::GetEndTime, &Time::SetEndTime);
}

// The getters answer an AlwaysWrapped, so a script gets a wrapper even where the effect has no
// style, and that wrapper is then empty. The setters are instances of SetCopy, one for each engine
// setter.
void KyAAniEffectStyleChange::Declare(Names& names) {
  using Change = KyC::KyAniEffectStyleChange;
  using Wrapped = AlwaysWrapped<KyAStyleAPI>;
  names
      .Property(
          "StartStyle", [](Change& effect) { return Wrapped{effect.GetStartStyle()}; },
          &SetCopy<KyAStyleAPI, &Change::SetStartStyleCopy>)
      .Property(
          "EndStyle", [](Change& effect) { return Wrapped{effect.GetEndStyle()}; },
          &SetCopy<KyAStyleAPI, &Change::SetEndStyleCopy>);
}

void KyAAniEffectExtrudeStyleChange::Declare(Names& names) {
  using Change = KyC::KyAniEffectExtrudeStyleChange;
  using Wrapped = AlwaysWrapped<KyAExtrudeStyleAPI>;
  names
      .Property(
          "StartExtrudeStyle", [](Change& effect) { return Wrapped{effect.GetStartExtrudeStyle()}; },
          &SetCopy<KyAExtrudeStyleAPI, &Change::SetStartExtrudeStyleCopy>)
      .Property(
          "EndExtrudeStyle", [](Change& effect) { return Wrapped{effect.GetEndExtrudeStyle()}; },
          &SetCopy<KyAExtrudeStyleAPI, &Change::SetEndExtrudeStyleCopy>);
}

void KyAAniEffectRoute::Declare(Names& names) {
  using Route = KyC::KyAniEffectRoute;
  names.Property(
      "Route", [](Route& effect) { return AlwaysWrapped<KyARouteAPI>{effect.GetRoute()}; },
      &SetCopy<KyARouteAPI, &Route::SetRouteCopy>);
}

// The zoom-out flags, altitude and tilt are bound as data members, so a script's write lands in
// the engine object with no call in between. The two states and ZoomOutTime go through setters.
void KyAAniEffectCameraStateChange::Declare(Names& names) {
  using Camera = KyC::KyAniEffectCameraStateChange;
  names.Property("StartState", &Camera::GetStartCameraState, &Camera::SetStartCameraState)
      .Property("EndState", &Camera::GetEndCameraState, &Camera::SetEndCameraState)
      .Field("IsZoomOutAltUsed", &Camera::zoomOutAltUsed)
      .Field("IsAutoCalcZoomOutAlt", &Camera::autoCalcZoomOutAlt)
      .Field("IsZoomOutTiltUsed", &Camera::zoomOutTiltUsed)
      .Field("ZoomOutAlt", &Camera::zoomOutAlt)
      .Field("ZoomOutTilt", &Camera::zoomOutTilt)
      .Property("ZoomOutTime", &Camera::GetZoomOutTime, &Camera::SetZoomOutTime);
}

// Lists the kinds that can be wrapped. KyAAniEffectValueChange is not among them, which is why a
// bare value change gives null. A new effect kind must be added here, besides getting its class,
// to reach scripts as itself.
FB::JSAPIPtr WrapAniEffect(const FB::BrowserHostPtr& host, Holder<Effect> effect) {
  return WrapByKind<KyAAniEffectVisibility, KyAAniEffectMove, KyAAniEffectRot, KyAAniEffectScale,
                    KyAAniEffectOpaqueChange, KyAAniEffectTimeChange, KyAAniEffectStyleChange,
                    KyAAniEffectExtrudeStyleChange, KyAAniEffectTerrainExtrude, KyAAniEffectRoute,
                    KyAAniEffectLineGrow, KyAAniEffectClipGrow, KyAAniEffectLabelChange,
                    KyAAniEffectCameraStateChange, KyAAniEffectPlay, KyAAniEffectAudioVolumeChange>(
      host, std::move(effect));
}
