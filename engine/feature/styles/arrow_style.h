/*
 * Holds the settings for the arrows drawn along a line: colours, outline, sizes, spacing, motion
 * and the distances at which they show. It draws and moves nothing itself. The setters, with Play
 * and Stop, store their value through Change, the getters read it back, and Fields offers generic
 * code the same members under fixed names. KyLineStyle3D keeps one of these as a part, beside a
 * flag that says whether the arrows are visible.
 */
#pragma once

#include "engine/common/fields.h"
#include "engine/feature/styles/line_type.h"

namespace KyC {

// The arrows along a line.
class KyArrowStyle : public KyRecord<KyArrowStyle> {
 public:
  // The numbers are written out, so a new shape can go anywhere in the list without shifting the
  // values of the others.
  enum class Shape { kArrow = 0, kTriangle = 1, kChevron = 2 };

  // Play and Stop stand in for a SetPlaying: the flag has no other setter, though a visitor of
  // Fields can also reach it.
  void Play() { Change(playing_, true); }
  void Stop() { Change(playing_, false); }

  const KyColor3& GetColor() const { return color_; }
  void SetColor(const KyColor3& value) { Change(color_, value); }
  const KyColor3& GetOutlineColor() const { return outlineColor_; }
  void SetOutlineColor(const KyColor3& value) { Change(outlineColor_, value); }
  Shape GetShape() const { return shape_; }
  void SetShape(Shape value) { Change(shape_, value); }
  float GetBodyLen() const { return bodyLen_; }
  void SetBodyLen(float value) { Change(bodyLen_, value); }
  float GetBodyWidth() const { return bodyWidth_; }
  void SetBodyWidth(float value) { Change(bodyWidth_, value); }
  float GetHeadLen() const { return headLen_; }
  void SetHeadLen(float value) { Change(headLen_, value); }
  float GetHeadWidth() const { return headWidth_; }
  void SetHeadWidth(float value) { Change(headWidth_, value); }
  float GetGap() const { return gap_; }
  void SetGap(float value) { Change(gap_, value); }
  bool IsPlaying() const { return playing_; }
  float GetOutlineWidth() const { return outlineWidth_; }
  void SetOutlineWidth(float value) { Change(outlineWidth_, value); }
  KyELineType GetOutlineType() const { return outlineType_; }
  void SetOutlineType(KyELineType value) { Change(outlineType_, value); }
  bool IsUsingDepthTest() const { return usingDepthTest_; }
  void SetUsingDepthTest(bool value) { Change(usingDepthTest_, value); }
  bool IsUsingPixelLen() const { return usingPixelLen_; }
  void SetUsingPixelLen(bool value) { Change(usingPixelLen_, value); }
  bool IsNegtiveDir() const { return negtiveDir_; }
  void SetNegtiveDir(bool value) { Change(negtiveDir_, value); }
  bool IsOutlineVisible() const { return outlineVisible_; }
  void SetOutlineVisible(bool value) { Change(outlineVisible_, value); }
  bool IsAlongCenter() const { return alongCenter_; }
  void SetAlongCenter(bool value) { Change(alongCenter_, value); }
  const KyString& GetDirField() const { return dirField_; }
  void SetDirField(const KyString& value) { Change(dirField_, value); }
  int GetTimerInterval() const { return timerInterval_; }
  void SetTimerInterval(int value) { Change(timerInterval_, value); }
  float GetSpeed() const { return speed_; }
  void SetSpeed(float value) { Change(speed_, value); }
  double GetMinVisibleDistance() const { return minVisibleDistance_; }
  // The value is taken and kept as a float while the getter returns a double, so reading gives
  // float precision at best: 16777217 is rounded to 16777216 on the way in and comes back as that.
  void SetMinVisibleDistance(float value) { Change(minVisibleDistance_, value); }
  double GetMaxVisibleDistance() const { return maxVisibleDistance_; }
  void SetMaxVisibleDistance(float value) { Change(maxVisibleDistance_, value); }

  // Calls visit once per stored member, with its name and a pointer to it. The members differ in
  // type (colours, enums, floats, bools, an int and a string), so visit must be generic. The
  // pointers to private members are formed here, inside the class, so the visitor can use them
  // without being a friend. A new member needs its own line here, or code that works through
  // Fields passes over it.
  static void Fields(auto&& visit) {
    visit("color", &KyArrowStyle::color_);
    visit("outlineColor", &KyArrowStyle::outlineColor_);
    visit("shape", &KyArrowStyle::shape_);
    visit("bodyLen", &KyArrowStyle::bodyLen_);
    visit("bodyWidth", &KyArrowStyle::bodyWidth_);
    visit("headLen", &KyArrowStyle::headLen_);
    visit("headWidth", &KyArrowStyle::headWidth_);
    visit("gap", &KyArrowStyle::gap_);
    visit("playing", &KyArrowStyle::playing_);
    visit("outlineWidth", &KyArrowStyle::outlineWidth_);
    visit("outlineType", &KyArrowStyle::outlineType_);
    visit("usingDepthTest", &KyArrowStyle::usingDepthTest_);
    visit("usingPixelLen", &KyArrowStyle::usingPixelLen_);
    // The key is plain text that the compiler does not check against the member, so this spelling
    // has to match whatever looks the field up by name.
    visit("negtiveDir", &KyArrowStyle::negtiveDir_);
    visit("outlineVisible", &KyArrowStyle::outlineVisible_);
    visit("alongCenter", &KyArrowStyle::alongCenter_);
    visit("dirField", &KyArrowStyle::dirField_);
    visit("timerInterval", &KyArrowStyle::timerInterval_);
    visit("speed", &KyArrowStyle::speed_);
    visit("minVisibleDistance", &KyArrowStyle::minVisibleDistance_);
    visit("maxVisibleDistance", &KyArrowStyle::maxVisibleDistance_);
  }

 private:
  KyColor3 color_;
  // All four components are given here, while color_ above is left to KyColor3's own default.
  KyColor3 outlineColor_{0.05f, 0.07f, 0.1f, 0.85f};
  Shape shape_ = Shape::kArrow;
  float bodyLen_ = 12;
  float bodyWidth_ = 4;
  float headLen_ = 10;
  float headWidth_ = 12;
  float gap_ = 40;
  bool playing_ = false;
  float outlineWidth_ = 1;
  KyELineType outlineType_ = KyELineType::kSolid;
  bool usingDepthTest_ = true;
  bool usingPixelLen_ = true;
  bool negtiveDir_ = false;
  bool outlineVisible_ = true;
  bool alongCenter_ = true;
  KyString dirField_;      // where this field is negative, the arrows turn round
  int timerInterval_ = 0;  // milliseconds from step to step
  float speed_ = 40;
  float minVisibleDistance_ = 0;
  float maxVisibleDistance_ = 0;  // 0 or less: no limit
};

}  // namespace KyC
