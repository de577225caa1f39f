#pragma once

#include "engine/common/part.h"
#include "engine/feature/particles/particle.h"

namespace KyC {

// A change that an emitter applies to its particles while they live, within a window of each one's life.
class KyParticleEffector : public KyTracked {
 public:
  using Family = KyParticleEffector;
  enum class Type {
    kColor = 1,
    kScale = 2,
    kRotation = 3,
    kMove = 4,
    kCentripetal = 5,
    kPath = 6,
    kIncreaseSize = 7,
    kDeflectorPlane = 8,
  };
  // How a time of the window counts: in seconds of the particle's age, or as a share of its life.
  enum class TimeType { kSeconds = 0, kShareOfLife = 1 };

  // Null for a number that is no kind's.
  static std::unique_ptr<KyParticleEffector> Create(Type type);
  // A new copy; null for null.
  static std::unique_ptr<KyParticleEffector> CopyEffector(const KyParticleEffector* effector);
  // Copies the settings of `source` into `target`: all of them if both are of one kind, else those that every
  // effector has. Answers whether both were given.
  static bool CopyEffector(const KyParticleEffector* source, KyParticleEffector* target);

  virtual Type GetType() const = 0;
  virtual std::unique_ptr<KyParticleEffector> Clone() const = 0;
  virtual void Save(KyStream& stream) const = 0;
  virtual void Load(const KyStream& stream) = 0;

  // Lets `seconds` pass for a particle, if its age is within the window.
  void Apply(KyParticle& particle, float seconds) const;

  const KyString& GetName() const { return name_; }
  void SetName(const KyString& value) { Change(name_, value); }
  float GetStartTime() const { return startTime_; }
  void SetStartTime(float value) { Change(startTime_, value); }
  float GetEndTime() const { return endTime_; }
  void SetEndTime(float value) { Change(endTime_, value); }
  TimeType GetStartTimeType() const { return startTimeType_; }
  void SetStartTimeType(TimeType value) { Change(startTimeType_, value); }
  TimeType GetEndTimeType() const { return endTimeType_; }
  void SetEndTimeType(TimeType value) { Change(endTimeType_, value); }

  static void Fields(auto&& visit) {
    visit("name", &KyParticleEffector::name_);
    visit("startTime", &KyParticleEffector::startTime_);
    visit("endTime", &KyParticleEffector::endTime_);
    visit("startTimeType", &KyParticleEffector::startTimeType_);
    visit("endTimeType", &KyParticleEffector::endTimeType_);
  }

 protected:
  // `share` runs from 0 at the window's start to 1 at its end.
  virtual void Affect(KyParticle& particle, float seconds, float share) const = 0;

 private:
  float Seconds(const KyParticle& particle, float time, TimeType type) const;

  KyString name_;
  float startTime_ = 0;
  float endTime_ = 1;
  TimeType startTimeType_ = TimeType::kShareOfLife;
  TimeType endTimeType_ = TimeType::kShareOfLife;
};

// Turns each particle's colour from its own at the window's start to this one at its end.
class KyColorParticleEffector
    : public KyKind<KyColorParticleEffector, KyParticleEffector, KyParticleEffector::Type::kColor> {
 public:
  // Red, green, blue and alpha.
  const KyColor3& GetColorChanged() const { return colorChanged_; }
  void SetColorChanged(float red, float green, float blue, float alpha) {
    Change(colorChanged_, {red, green, blue, alpha});
  }

  static void Fields(auto&& visit) {
    KyParticleEffector::Fields(visit);
    visit("colorChanged", &KyColorParticleEffector::colorChanged_);
  }

 protected:
  void Affect(KyParticle& particle, float seconds, float share) const override;

 private:
  KyColor3 colorChanged_{1, 1, 1, 0};  // fades out
};

// Grows each particle's size from its own at the window's start to this many times it at its end.
class KyScaleParticleEffector
    : public KyKind<KyScaleParticleEffector, KyParticleEffector, KyParticleEffector::Type::kScale> {
 public:
  KyPoint2d GetScale() const { return {scaleX_, scaleY_}; }
  void SetScale(float x, float y) {
    Change(scaleX_, x);
    Change(scaleY_, y);
  }

  static void Fields(auto&& visit) {
    KyParticleEffector::Fields(visit);
    visit("scaleX", &KyScaleParticleEffector::scaleX_);
    visit("scaleY", &KyScaleParticleEffector::scaleY_);
  }

 protected:
  void Affect(KyParticle& particle, float seconds, float share) const override;

 private:
  float scaleX_ = 2;
  float scaleY_ = 2;
};

// Turns each particle's picture by so many degrees a second.
class KyRotParticleEffector
    : public KyKind<KyRotParticleEffector, KyParticleEffector, KyParticleEffector::Type::kRotation> {
 public:
  float GetDRotation() const { return rotation_; }
  void SetRotation(float value) { Change(rotation_, value); }

  static void Fields(auto&& visit) {
    KyParticleEffector::Fields(visit);
    visit("rotation", &KyRotParticleEffector::rotation_);
  }

 protected:
  void Affect(KyParticle& particle, float seconds, float share) const override;

 private:
  float rotation_ = 90;
};

// Pushes each particle, in metres a second squared, from the start acceleration to the end one across the
// window. Its direction has the heading AngleXZ (degrees anticlockwise from east) and the elevation AngleXY
// (degrees up from level).
class KyMoveParticleEffector
    : public KyKind<KyMoveParticleEffector, KyParticleEffector, KyParticleEffector::Type::kMove> {
 public:
  float GetAccStart() const { return accStart_; }
  float GetAccEnd() const { return accEnd_; }
  void SetAcc(float value) { SetAcc(value, value); }
  void SetAcc(float start, float end) {
    Change(accStart_, start);
    Change(accEnd_, end);
  }
  float GetDAngleXZ() const { return angleXZ_; }
  void SetAngleXZ(float value) { Change(angleXZ_, value); }
  float GetDAngleXY() const { return angleXY_; }
  void SetAngleXY(float value) { Change(angleXY_, value); }

  static void Fields(auto&& visit) {
    KyParticleEffector::Fields(visit);
    visit("accStart", &KyMoveParticleEffector::accStart_);
    visit("accEnd", &KyMoveParticleEffector::accEnd_);
    visit("angleXZ", &KyMoveParticleEffector::angleXZ_);
    visit("angleXY", &KyMoveParticleEffector::angleXY_);
  }

 protected:
  void Affect(KyParticle& particle, float seconds, float share) const override;

 private:
  float accStart_ = 1;
  float accEnd_ = 1;
  float angleXZ_ = 0;
  float angleXY_ = 90;  // upward, as smoke rises
};

// Carries each particle round the emitter's upright axis, as a whirl does. It has no settings.
class KyCentripParticleEffector
    : public KyKind<KyCentripParticleEffector, KyParticleEffector, KyParticleEffector::Type::kCentripetal> {
 protected:
  void Affect(KyParticle& particle, float seconds, float share) const override;
};

// Carries each particle along a spiral that rises round the emitter's upright axis. It has no settings.
class KyPathParticleEffector
    : public KyKind<KyPathParticleEffector, KyParticleEffector, KyParticleEffector::Type::kPath> {
 protected:
  void Affect(KyParticle& particle, float seconds, float share) const override;
};

// Adds to each particle's width and height so many metres a second.
class KyIncreseSizeParticleEffector : public KyKind<KyIncreseSizeParticleEffector, KyParticleEffector,
                                                    KyParticleEffector::Type::kIncreaseSize> {
 public:
  KyPoint2d GetIncreasePerSecond() const { return {increaseX_, increaseY_}; }
  void SetIncreasePerSecond(float x, float y) {
    Change(increaseX_, x);
    Change(increaseY_, y);
  }

  static void Fields(auto&& visit) {
    KyParticleEffector::Fields(visit);
    visit("increaseX", &KyIncreseSizeParticleEffector::increaseX_);
    visit("increaseY", &KyIncreseSizeParticleEffector::increaseY_);
  }

 protected:
  void Affect(KyParticle& particle, float seconds, float share) const override;

 private:
  float increaseX_ = 0.5f;
  float increaseY_ = 0.5f;
};

// Bounces particles off the emitter's ground plane, the level through the geometry's place. It has no
// settings.
class KyDeflectorPlaneParticleEffector : public KyKind<KyDeflectorPlaneParticleEffector, KyParticleEffector,
                                                       KyParticleEffector::Type::kDeflectorPlane> {
 protected:
  void Affect(KyParticle& particle, float seconds, float share) const override;
};

}  // namespace KyC
