/*
 * Binds time lines, their key frames and break points to the names that scripts use. Adding works
 * in two ways: AddKeyFrame hands over the script's own frame, while a key frame's effect methods
 * clone the effect and hand over the clone. Animated objects and effects cross to scripts through
 * the Marshal specializations in the included headers, which pick a wrapper by kind.
 */
#include "plugin/animation/time_line.h"

#include "plugin/animation/ani_effects.h"
#include "plugin/animation/ani_objects.h"
#include "plugin/binding/hand_over.h"
#include "plugin/binding/text.h"

namespace {

using namespace KyC;
using Line = KyAniObjTimeLine;
using KeyFrame = KyAniKeyFrame;
using Point = KyAniBreakPoint;
using KeyFrameWrapper = boost::shared_ptr<KyAAniKeyFrame>;

void SetName(Line& line, const KyString& name) { line.SetName(KyUtility::UTF8ToDefaultString(name)); }
// Only the low 8 bits of the script's number reach the engine.
void SetActive(Line& line, std::int16_t active) { line.SetActive(static_cast<unsigned char>(active)); }

// No copy is made, unlike with effects: the frame behind the script's wrapper is what the line is
// offered.
KeyFrameWrapper AddKeyFrame(KyAAniObjTimeLine& self, KeyFrameWrapper frame) {
  return HandOver(self.Get(), std::move(frame),
                  [](Line& line, auto& owner) { return line.AddKeyFrame(owner); });
}

// What a key frame adds is a copy of the effect, which it answers. Nothing, and a wrapper that holds nothing,
// adds nothing.
template <class Add>
KyAniEffect* AddCopy(const KyAniEffect* effect, Add add) {
  std::unique_ptr<KyAniEffect> copy = KyAniEffect::CloneAniEffect(effect);
  // Taken before the move, which leaves `copy` null. The key frame is given the clone, and this
  // pointer is just a loan of it.
  KyAniEffect* added = copy.get();
  if (copy) add(std::move(copy));
  return added;
}

// kAdd picks the KeyFrame method, so the three methods bound to this share AddCopy's handling of
// ownership and empty input.
template <auto kAdd>
KyAniEffect* AddEffectCopy(KeyFrame& frame, const KyAniEffect* effect) {
  return AddCopy(effect, [&](std::unique_ptr<KyAniEffect> copy) { (frame.*kAdd)(std::move(copy)); });
}

// Separate from AddEffectCopy because the engine's method also needs the index.
KyAniEffect* InsertEffectAt(KeyFrame& frame, std::int32_t index, const KyAniEffect* effect) {
  return AddCopy(effect,
                 [&](std::unique_ptr<KyAniEffect> copy) { frame.InsertEffectAt(index, std::move(copy)); });
}

}  // namespace

// IsActive is cut to 8 bits on writing: 1 passes 1, 256 passes 0 and 257 passes 1.
void KyAAniObjTimeLine::Declare(Names& names) {
  names.Property("AniObject", &Line::GetAniObject, &Line::SetAniObjectCopy)
      .WriteIgnored("KeyFrameCount", &Line::GetKeyFrameCount)
      .Property("Name", &Line::GetName, &SetName)
      .Property("IsActive", &Line::IsActive, &SetActive)
      .Method("AddKeyFrame", &AddKeyFrame)
      .Method("RemoveKeyFrameAt", &Line::RemoveKeyFrameAt)
      .Method("RemoveTailKeyFrame", &Line::RemoveTailKeyFrame)
      .Method("RemoveAllKeyFrames", &Line::RemoveAllKeyFrames)
      .Method("GetKeyFrameAt", &Line::GetKeyFrameAt)
      .Method("GetTailKeyFrame", &Line::GetTailKeyFrame);
}

// The adding methods answer the key frame's clone, so a script that wants to change the effect
// afterwards must use the returned one, not the one it passed in.
void KyAAniKeyFrame::Declare(Names& names) {
  names.Property("PosType", &KeyFrame::GetPosType, &KeyFrame::SetPosType, FB::WhenAbsent(1.0))
      .Property("Frame", &KeyFrame::GetFrame, &KeyFrame::SetFrame)
      .Method("AddEffect", &AddEffectCopy<&KeyFrame::AddEffect>)
      .Method("AddEffectToTail", &AddEffectCopy<&KeyFrame::AddEffectToTail>)
      .Method("AddEffectToHead", &AddEffectCopy<&KeyFrame::AddEffectToHead>)
      .Method("InsertEffectAt", &InsertEffectAt)
      .Method("RemoveTailEffect", &KeyFrame::RemoveTailEffect)
      .Method("RemoveHeadEffect", &KeyFrame::RemoveHeadEffect)
      .Method("RemoveAllEffects", &KeyFrame::RemoveAllEffects)
      .Method("GetEffectAt", &KeyFrame::GetEffectAt)
      .Method("GetTailEffect", &KeyFrame::GetTailEffect)
      .Method("GetHeadEffect", &KeyFrame::GetHeadEffect)
      .Method("GetEffectCount", &KeyFrame::GetEffectCount);
}

void KyAAniBreakPoint::Declare(Names& names) {
  names.Property("Frame", &Point::GetFrame, &Point::SetFrame)
      .Property("Duration", &Point::GetDuration, &Point::SetDuration);
}
