/*
 * Holds the look of a label: the box with its three background colours and outline, the margins,
 * the line that ties the box to its geometry, and a text style for the words inside. Plain values
 * go through Change and are read back by their getters. The text style is a part owned by the
 * label style; it is lent out by pointer and written in place where possible. Fields lists the
 * values and the part alike for generic code.
 */
#pragma once

#include "engine/common/part.h"
#include "engine/feature/styles/text_style.h"

namespace KyC {

// The box round a label's text, and the traction line from the geometry to it.
class KyLabelStyle : public KyRecord<KyLabelStyle> {
 public:
  // This spelling is used in some names and keys, and tractionLine in others, so copy a name from
  // its declaration rather than from its neighbour.
  enum class TracktionLineType { kLine = 0, kWedge = 1 };

  TracktionLineType GetTractionLineType() const { return tractionLineType_; }
  void SetTractionLineType(TracktionLineType value) { Change(tractionLineType_, value); }
  const KyColor3& GetTractionLineColor() const { return tractionLineColor_; }
  void SetTractionLineColor(const KyColor3& value) { Change(tractionLineColor_, value); }
  float GetTracktionLineWidth() const { return tracktionLineWidth_; }
  void SetTracktionLineWidth(float value) { Change(tracktionLineWidth_, value); }
  const KyPoint2i& GetTractionLineEndPos() const { return tractionLineEndPos_; }
  void SetTractionLineEndPos(const KyPoint2i& value) { Change(tractionLineEndPos_, value); }
  float GetOutlineWidth() const { return outlineWidth_; }
  void SetOutlineWidth(float value) { Change(outlineWidth_, value); }
  const KyColor3& GetOutlineColor() const { return outlineColor_; }
  void SetOutlineColor(const KyColor3& value) { Change(outlineColor_, value); }
  const KyColor3& GetBkBeginColor() const { return bkBeginColor_; }
  void SetBkBeginColor(const KyColor3& value) { Change(bkBeginColor_, value); }
  const KyColor3& GetBkMidColor() const { return bkMidColor_; }
  void SetBkMidColor(const KyColor3& value) { Change(bkMidColor_, value); }
  const KyColor3& GetBkEndColor() const { return bkEndColor_; }
  void SetBkEndColor(const KyColor3& value) { Change(bkEndColor_, value); }
  std::uint8_t GetGranularity() const { return granularity_; }
  // One byte holds 0 to 255, and a larger integer wraps before it gets here: 256 arrives as 0 and
  // 300 as 44.
  void SetGranularity(std::uint8_t value) { Change(granularity_, value); }
  float GetOpaque() const { return opaque_; }
  void SetOpaque(float value) { Change(opaque_, value); }
  float GetMarginX() const { return marginX_; }
  void SetMarginX(float value) { Change(marginX_, value); }
  float GetMarginY() const { return marginY_; }
  void SetMarginY(float value) { Change(marginY_, value); }
  float GetRowGap() const { return rowGap_; }
  void SetRowGap(float value) { Change(rowGap_, value); }
  // Both distances are doubles all the way through, where KyArrowStyle narrows its own to float.
  // The same 0.1 given to both therefore reads back as 0.1 here and as about 0.100000001 there.
  double GetMinVisibleDistance() const { return minVisibleDistance_; }
  void SetMinVisibleDistance(double value) { Change(minVisibleDistance_, value); }
  double GetMaxVisibleDistance() const { return maxVisibleDistance_; }
  void SetMaxVisibleDistance(double value) { Change(maxVisibleDistance_, value); }
  const KyPoint3d& GetOffset() const { return offset_; }
  void SetOffset(const KyPoint3d& value) { Change(offset_, value); }
  bool IsFixedSize() const { return fixedSize_; }
  void SetFixedSize(bool value) { Change(fixedSize_, value); }
  bool GetHasTracktionLine() const { return hasTracktionLine_; }
  void SetHasTracktionLine(bool value) { Change(hasTracktionLine_, value); }
  // The pointer leads to the part itself, so changes made through it show in this label style
  // without a call to SetTextStyle.
  KyTextStyle* GetTextStyle() const { return Lend(textStyle_); }
  // Into the label style's own text style, so that wrappers of that one stay alive.
  void SetTextStyle(const KyTextStyle& style) {
    // With no text style yet there is nothing to assign into, so a copy becomes the part.
    // Otherwise the assignment below changes the existing object's contents and leaves its address
    // as it was, so pointers from GetTextStyle still lead to the style in use.
    if (!textStyle_) return ReplaceByCopy(textStyle_, &style);
    *GetTextStyle() = style;
  }

  // Visits the part in the same way as the plain values, so visit must also accept a pointer to a
  // KyPart member. Names are matched as text: a renamed key is a different field to whatever looks
  // it up.
  static void Fields(auto&& visit) {
    visit("tractionLineType", &KyLabelStyle::tractionLineType_);
    visit("tractionLineColor", &KyLabelStyle::tractionLineColor_);
    visit("tracktionLineWidth", &KyLabelStyle::tracktionLineWidth_);
    visit("tractionLineEndPos", &KyLabelStyle::tractionLineEndPos_);
    visit("outlineWidth", &KyLabelStyle::outlineWidth_);
    visit("outlineColor", &KyLabelStyle::outlineColor_);
    visit("bkBeginColor", &KyLabelStyle::bkBeginColor_);
    visit("bkMidColor", &KyLabelStyle::bkMidColor_);
    visit("bkEndColor", &KyLabelStyle::bkEndColor_);
    // This member is a std::uint8_t, which standard streams write as a character; a visitor that
    // prints numbers has to widen it first.
    visit("granularity", &KyLabelStyle::granularity_);
    visit("opaque", &KyLabelStyle::opaque_);
    visit("marginX", &KyLabelStyle::marginX_);
    visit("marginY", &KyLabelStyle::marginY_);
    visit("rowGap", &KyLabelStyle::rowGap_);
    visit("minVisibleDistance", &KyLabelStyle::minVisibleDistance_);
    visit("maxVisibleDistance", &KyLabelStyle::maxVisibleDistance_);
    visit("offset", &KyLabelStyle::offset_);
    visit("fixedSize", &KyLabelStyle::fixedSize_);
    visit("hasTracktionLine", &KyLabelStyle::hasTracktionLine_);
    visit("textStyle", &KyLabelStyle::textStyle_);
  }

 private:
  TracktionLineType tractionLineType_ = TracktionLineType::kLine;
  KyColor3 tractionLineColor_;
  float tracktionLineWidth_ = 1.5f;
  KyPoint2i tractionLineEndPos_{24, -40};  // CSS pixels from the geometry to the box
  float outlineWidth_ = 1;
  KyColor3 outlineColor_{1, 1, 1, 0.7f};
  // From begin to end each of the first three components falls, the third from 0.27 to 0.15, while
  // the fourth stays at 0.92, so the shade changes and that last component does not.
  KyColor3 bkBeginColor_{0.13f, 0.18f, 0.27f, 0.92f};
  KyColor3 bkMidColor_{0.09f, 0.13f, 0.2f, 0.92f};
  KyColor3 bkEndColor_{0.06f, 0.09f, 0.15f, 0.92f};
  std::uint8_t granularity_ = 0;
  float opaque_ = 1;
  float marginX_ = 8;
  float marginY_ = 5;
  float rowGap_ = 2;
  double minVisibleDistance_ = 0;
  double maxVisibleDistance_ = 0;  // 0 or less: no limit
  KyPoint3d offset_;               // metres east, north and up
  bool fixedSize_ = true;
  bool hasTracktionLine_ = true;
  // Made at construction, unlike the body and tail styles of KyExtrudeStyle, so a new label style
  // has a text style to lend from the start.
  KyPart<KyTextStyle> textStyle_ = KyPart<KyTextStyle>::Fresh();
};

}  // namespace KyC
