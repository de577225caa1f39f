#pragma once

#include "engine/render/animation/ani_effect.h"
#include "engine/render/animation/owned_list.h"

namespace KyC {

// The effects that begin at one frame of a time line, in the order that they are applied.
class KyAniKeyFrame : public KyTracked {
 public:
  // How `Frame` places the key frame: on the page's frames, or after the start of the time line's previous
  // key frame.
  enum class PosType {
    kAbsolute = 1,
    kAfterPrevious = 2,
  };

  PosType GetPosType() const { return posType_; }
  void SetPosType(PosType type) { Change(posType_, type); }
  int GetFrame() const { return frame_; }
  void SetFrame(int frame) { Change(frame_, frame); }

  // Each takes the effect over; null adds nothing.
  void AddEffect(std::unique_ptr<KyAniEffect> effect) { AddEffectToTail(std::move(effect)); }
  void AddEffectToTail(std::unique_ptr<KyAniEffect> effect) { effects_.AddToTail(effect); }
  void AddEffectToHead(std::unique_ptr<KyAniEffect> effect) { effects_.AddToHead(effect); }
  void InsertEffectAt(int index, std::unique_ptr<KyAniEffect> effect) { effects_.InsertAt(index, effect); }
  bool RemoveTailEffect() { return effects_.RemoveTail(); }
  bool RemoveHeadEffect() { return effects_.RemoveHead(); }
  void RemoveAllEffects() { effects_.RemoveAll(); }
  KyAniEffect* GetEffectAt(std::int64_t index) const { return effects_.GetAt(index); }
  KyAniEffect* GetTailEffect() const { return effects_.GetTail(); }
  KyAniEffect* GetHeadEffect() const { return effects_.GetHead(); }
  int GetEffectCount() const { return effects_.GetCount(); }
  const auto& GetEffects() const { return effects_.Items(); }

  // Applies each effect as it stands at the frame, for a key frame that begins at `start`.
  void ApplyAt(int frame, int start, double framesPerSecond, KyAniObject& object, KyAniStage& stage) const;

 private:
  PosType posType_ = PosType::kAbsolute;
  int frame_ = 0;
  KyOwnedList<KyAniEffect> effects_{*this, [this] { Changed(); }};
};

}  // namespace KyC
