#pragma once

#include "engine/render/animation/ani_key_frame.h"

namespace KyC {

// One animated object of a page, with its own copy of the object and the key frames that change it.
class KyAniObjTimeLine : public KyTracked {
 public:
  const KyString& GetName() const { return name_; }
  void SetName(const KyString& name) { Change(name_, name); }
  // An inactive time line changes nothing while its page plays.
  bool IsActive() const { return active_; }
  void SetActive(unsigned char active) { Change(active_, active != 0); }

  KyAniObject* GetAniObject() const { return object_.get(); }
  // Keeps a copy of the object; null leaves the one it has.
  void SetAniObjectCopy(const KyAniObject* object);
  void SetAniObject(std::unique_ptr<KyAniObject> object);

  // Takes the key frame over; refuses null.
  bool AddKeyFrame(std::unique_ptr<KyAniKeyFrame>& frame) { return frames_.AddToTail(frame); }
  bool RemoveKeyFrameAt(int index) { return frames_.RemoveAt(index); }
  bool RemoveTailKeyFrame() { return frames_.RemoveTail(); }
  void RemoveAllKeyFrames() { frames_.RemoveAll(); }
  KyAniKeyFrame* GetKeyFrameAt(std::int64_t index) const { return frames_.GetAt(index); }
  KyAniKeyFrame* GetTailKeyFrame() const { return frames_.GetTail(); }
  int GetKeyFrameCount() const { return frames_.GetCount(); }
  const auto& GetKeyFrames() const { return frames_.Items(); }

  // Shows the object as the key frames make it at the frame: those that begin later apply last, and before
  // the first, the object shows its start.
  void ApplyAt(int frame, double framesPerSecond, KyAniStage& stage) const;

 private:
  // The page's frame at which each key frame begins, in the order of the key frames.
  std::vector<int> StartsOfKeyFrames() const;

  KyString name_;
  bool active_ = true;
  std::unique_ptr<KyAniObject> object_;
  KyOwnedList<KyAniKeyFrame> frames_{*this, [this] { Changed(); }};
};

}  // namespace KyC
