/*
 * Effects that show or hide an object, or move, turn and scale it. The three transforms share a
 * template that holds a start and an end and blends them by the moment's share, so each adds only
 * its own accessors and the operation it calls on the object.
 */
#pragma once

#include "engine/common/part.h"
#include "engine/render/animation/ani_effect.h"

namespace KyC {

// Shows or hides its object for as long as it runs, and leaves it so.
class KyAniEffectVisibility
    : public KyKind<KyAniEffectVisibility, KyAniEffect, KyAniEffect::Type::kVisibility> {
 public:
  bool IsVisible() const { return visible_; }
  void SetVisible(bool visible) { Change(visible_, visible); }

  static void Fields(auto&& visit) {
    // This Fields hides the base one, so the base has to be called by name; without it the name,
    // smoothing, repeats and frame count would be left out.
    KyAniEffect::Fields(visit);
    visit("visible", &KyAniEffectVisibility::visible_);
  }

 protected:
  void ApplyTo(KyAniObject& target, const KyAniMoment& moment, KyAniStage& stage) const override;

 private:
  bool visible_ = true;
};

// The three transforms go in a straight line from their start to their end.
template <class Self, KyAniEffect::Type kCode>
class KyAniEffectFromTo : public KyKind<Self, KyAniEffect, kCode> {
 public:
  // All three transforms inherit this list, so they share the field names "start" and "end".
  static void Fields(auto&& visit) {
    KyAniEffect::Fields(visit);
    visit("start", &KyAniEffectFromTo::start_);
    visit("end", &KyAniEffectFromTo::end_);
  }

 protected:
  // The end begins equal to the start, so a new effect holds one value until either is set.
  explicit KyAniEffectFromTo(const KyPoint3d& start = {}) : start_(start), end_(start) {}
  // The share is already eased for a smooth effect, so no easing belongs here. From 10 to 20, a
  // share of 0.25 gives 12.5.
  KyPoint3d At(const KyAniMoment& moment) const { return Blend(start_, end_, moment.share); }

  KyPoint3d start_;
  KyPoint3d end_;
};

// Longitude and latitude in degrees, height in metres.
class KyAniEffectMove : public KyAniEffectFromTo<KyAniEffectMove, KyAniEffect::Type::kMove> {
 public:
  const KyPoint3d& GetStartPos() const { return start_; }
  void SetStartPos(const KyPoint3d& place) { Change(start_, place); }
  const KyPoint3d& GetEndPos() const { return end_; }
  void SetEndPos(const KyPoint3d& place) { Change(end_, place); }

 protected:
  void ApplyTo(KyAniObject& target, const KyAniMoment& moment, KyAniStage& stage) const override;
};

// Degrees about x, y and z.
class KyAniEffectRot : public KyAniEffectFromTo<KyAniEffectRot, KyAniEffect::Type::kRot> {
 public:
  const KyPoint3d& GetStartRotation() const { return start_; }
  void SetStartRotation(const KyPoint3d& degrees) { Change(start_, degrees); }
  const KyPoint3d& GetEndRotation() const { return end_; }
  // Angles are not cut to one turn: from 0 to 720, the object turns twice.
  void SetEndRotation(const KyPoint3d& degrees) { Change(end_, degrees); }

 protected:
  void ApplyTo(KyAniObject& target, const KyAniMoment& moment, KyAniStage& stage) const override;
};

// Factors along x, y and z.
class KyAniEffectScale : public KyAniEffectFromTo<KyAniEffectScale, KyAniEffect::Type::kScale> {
 public:
  // Factors start at 1, which keeps the object's own size.
  KyAniEffectScale() : KyAniEffectFromTo({1, 1, 1}) {}

  const KyPoint3d& GetStartScale() const { return start_; }
  void SetStartScale(const KyPoint3d& factors) { Change(start_, factors); }
  const KyPoint3d& GetEndScale() const { return end_; }
  void SetEndScale(const KyPoint3d& factors) { Change(end_, factors); }

 protected:
  void ApplyTo(KyAniObject& target, const KyAniMoment& moment, KyAniStage& stage) const override;
};

}  // namespace KyC
