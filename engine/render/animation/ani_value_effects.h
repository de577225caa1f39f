#pragma once

#include "engine/common/part.h"
#include "engine/render/animation/ani_effect.h"

namespace KyC {

// Takes one number of its object from a start value to an end value. The bare kind names no number, and so
// changes nothing; each kind below says which it drives.
class KyAniEffectValueChange
    : public KyKind<KyAniEffectValueChange, KyAniEffect, KyAniEffect::Type::kValueChange> {
 public:
  double GetStartValue() const { return startValue_; }
  void SetStartValue(double value) { Change(startValue_, value); }
  double GetEndValue() const { return endValue_; }
  void SetEndValue(double value) { Change(endValue_, value); }

  static void Fields(auto&& visit) {
    KyAniEffect::Fields(visit);
    visit("startValue", &KyAniEffectValueChange::startValue_);
    visit("endValue", &KyAniEffectValueChange::endValue_);
  }

 protected:
  void ApplyTo(KyAniObject&, const KyAniMoment&, KyAniStage&) const override {}
  double ValueAt(const KyAniMoment& moment) const { return Blend(startValue_, endValue_, moment.share); }

 private:
  double startValue_ = 0;
  double endValue_ = 1;
};

template <class Self, KyAniEffect::Type kCode>
using KyAniValueKind = KyKind<Self, KyAniEffectValueChange, kCode>;

// From clear, 0, to opaque, 1.
class KyAniEffectOpaqueChange
    : public KyAniValueKind<KyAniEffectOpaqueChange, KyAniEffect::Type::kOpaqueChange> {
 protected:
  void ApplyTo(KyAniObject& target, const KyAniMoment& moment, KyAniStage& stage) const override;
};

// How many times the ground's heights are drawn.
class KyAniEffectTerrainExtrude
    : public KyAniValueKind<KyAniEffectTerrainExtrude, KyAniEffect::Type::kTerrainExtrude> {
 protected:
  void ApplyTo(KyAniObject& target, const KyAniMoment& moment, KyAniStage& stage) const override;
};

// The share of a feature's lines that is drawn, from their start.
class KyAniEffectLineGrow : public KyAniValueKind<KyAniEffectLineGrow, KyAniEffect::Type::kLineGrow> {
 protected:
  void ApplyTo(KyAniObject& target, const KyAniMoment& moment, KyAniStage& stage) const override;
};

// The share of a feature's body that is drawn, from its foot up to a plane tilted by the clip angle.
class KyAniEffectClipGrow : public KyAniValueKind<KyAniEffectClipGrow, KyAniEffect::Type::kClipGrow> {
 public:
  float GetClipAngle() const { return clipAngle_; }
  void SetClipAngle(float degrees) { Change(clipAngle_, degrees); }

  static void Fields(auto&& visit) {
    KyAniEffectValueChange::Fields(visit);
    visit("clipAngle", &KyAniEffectClipGrow::clipAngle_);
  }

 protected:
  void ApplyTo(KyAniObject& target, const KyAniMoment& moment, KyAniStage& stage) const override;

 private:
  float clipAngle_ = 0;
};

// The seconds into a dynamic geometry's journey along its route.
class KyAniEffectPlay : public KyAniValueKind<KyAniEffectPlay, KyAniEffect::Type::kPlay> {
 protected:
  void ApplyTo(KyAniObject& target, const KyAniMoment& moment, KyAniStage& stage) const override;
};

// The loudness of a sound. The scene plays no sound, so it keeps its values and changes nothing.
class KyAniEffectAudioVolumeChange
    : public KyAniValueKind<KyAniEffectAudioVolumeChange, KyAniEffect::Type::kAudioVolumeChange> {};

}  // namespace KyC
