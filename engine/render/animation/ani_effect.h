#pragma once

#include <memory>
#include <optional>

#include "engine/common/fields.h"
#include "engine/common/ky_string.h"
#include "engine/render/animation/ani_object.h"

namespace KyC {

// How far an effect has come at a frame.
struct KyAniMoment {
  double share = 0;     // of the way from start to end, eased when the effect is smooth
  double seconds = 0;   // since the effect began, repeats included, up to its end
  double duration = 0;  // seconds of one run of it
};

// One change that a key frame makes to its object over some frames: from its key frame's frame for
// `FrameCount` frames, `RepeatCount` times (once for 1 or less, and a fraction ends part of the way).
class KyAniEffect : public KyTracked {
 public:
  using Family = KyAniEffect;
  enum class Type {
    kVisibility = 1,
    kMove = 2,
    kRot = 3,
    kScale = 4,
    kValueChange = 5,
    kOpaqueChange = 6,
    kTimeChange = 7,
    kStyleChange = 8,
    kExtrudeStyleChange = 9,
    kTerrainExtrude = 10,
    kRoute = 11,
    kLineGrow = 12,
    kClipGrow = 13,
    kLabelChange = 14,
    kCameraStateChange = 15,
    kPlay = 16,
    kAudioVolumeChange = 17,
  };

  // Null for a number that is no kind's.
  static std::unique_ptr<KyAniEffect> Create(Type type);
  // A copy of whatever kind it is; null for null.
  static std::unique_ptr<KyAniEffect> CloneAniEffect(const KyAniEffect* effect);

  virtual Type GetType() const = 0;
  virtual std::unique_ptr<KyAniEffect> Clone() const = 0;
  virtual void Save(KyStream& stream) const = 0;
  virtual void Load(const KyStream& stream) = 0;

  // Where the effect stands at the frame, for a key frame at `start`; nothing before it begins.
  std::optional<KyAniMoment> MomentAt(int frame, int start, double framesPerSecond) const;
  // The effect as it stands at that moment, on each object that the object reaches.
  void Apply(KyAniObject& object, const KyAniMoment& moment, KyAniStage& stage) const;

  const KyString& GetName() const { return name_; }
  void SetName(const KyString& name) { Change(name_, name); }
  bool IsSmooth() const { return smooth_; }
  void SetSmooth(bool smooth) { Change(smooth_, smooth); }
  float GetRepeatCount() const { return repeatCount_; }
  void SetRepeatCount(float count) { Change(repeatCount_, count); }
  int GetFrameCount() const { return frameCount_; }
  void SetFrameCount(int count) { Change(frameCount_, count); }

  static void Fields(auto&& visit) {
    visit("name", &KyAniEffect::name_);
    visit("smooth", &KyAniEffect::smooth_);
    visit("repeatCount", &KyAniEffect::repeatCount_);
    visit("frameCount", &KyAniEffect::frameCount_);
  }

 protected:
  virtual void ApplyTo(KyAniObject& target, const KyAniMoment& moment, KyAniStage& stage) const = 0;

 private:
  KyString name_;
  bool smooth_ = false;
  float repeatCount_ = 1;
  int frameCount_ = 30;
};

}  // namespace KyC
