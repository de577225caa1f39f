/*
 * Keeps how a text is drawn: the side it takes, its colours, its font and its effects. The setters
 * work alike: each hands its one field and the new value to Change instead of assigning it. Fields
 * names the same members once more, so that generic code can walk through them without knowing the
 * class.
 */
#pragma once

#include "engine/common/fields.h"

namespace KyC {

// Passes itself to KyRecord, so the base can reach Fields at compile time, with no virtual call.
class KyTextStyle : public KyRecord<KyTextStyle> {
 public:
  // The side of its icon that a text takes. Any other number counts as kRight.
  enum Align : std::uint8_t { kRight = 0, kLeft = 1, kAbove = 2, kBelow = 3, kCenter = 4 };

  std::uint8_t GetAlign() const { return align_; }
  // There is no range check here: a 9 is handed on as it stands, and whoever reads it has to take
  // it for kRight.
  void SetAlign(std::uint8_t value) { Change(align_, value); }
  const KyColor3& GetForeColor() const { return foreColor_; }
  void SetForeColor(const KyColor3& value) { Change(foreColor_, value); }
  const KyColor3& GetBackColor() const { return backColor_; }
  void SetBackColor(const KyColor3& value) { Change(backColor_, value); }
  bool IsFixedSize() const { return fixedSize_; }
  void SetFixedSize(bool value) { Change(fixedSize_, value); }
  bool IsBold() const { return bold_; }
  // Touches bold_ alone; weight_ keeps its number, just as SetItalic leaves italicAngle_ as it
  // was.
  void SetBold(bool value) { Change(bold_, value); }
  bool IsItalic() const { return italic_; }
  void SetItalic(bool value) { Change(italic_, value); }
  bool IsHalo() const { return halo_; }
  void SetHalo(bool value) { Change(halo_, value); }
  bool IsShadow() const { return shadow_; }
  void SetShadow(bool value) { Change(shadow_, value); }
  bool IsStrikeOut() const { return strikeOut_; }
  void SetStrikeOut(bool value) { Change(strikeOut_, value); }
  bool IsUnderline() const { return underline_; }
  void SetUnderline(bool value) { Change(underline_, value); }
  const KyString& GetFaceName() const { return faceName_; }
  void SetFaceName(const KyString& value) { Change(faceName_, value); }
  double GetFontSize() const { return fontSize_; }
  void SetFontSize(double value) { Change(fontSize_, value); }
  double GetHeight() const { return height_; }
  void SetHeight(double value) { Change(height_, value); }
  double GetWidth() const { return width_; }
  void SetWidth(double value) { Change(width_, value); }
  int GetWeight() const { return weight_; }
  void SetWeight(int value) { Change(weight_, value); }
  float GetAngle() const { return angle_; }
  void SetAngle(float value) { Change(angle_, value); }
  float GetItalicAngle() const { return italicAngle_; }
  void SetItalicAngle(float value) { Change(italicAngle_, value); }
  float GetCharacterExtraGap() const { return characterExtraGap_; }
  void SetCharacterExtraGap(float value) { Change(characterExtraGap_, value); }
  float GetScale() const { return scale_; }
  void SetScale(float value) { Change(scale_, value); }

  // Hands out pointers to members, not values, so no object is needed and one list serves reading
  // and writing alike. A new member has to be added here too, or visitors pass it by.
  static void Fields(auto&& visit) {
    visit("align", &KyTextStyle::align_);
    visit("foreColor", &KyTextStyle::foreColor_);
    visit("backColor", &KyTextStyle::backColor_);
    visit("fixedSize", &KyTextStyle::fixedSize_);
    visit("bold", &KyTextStyle::bold_);
    visit("italic", &KyTextStyle::italic_);
    visit("halo", &KyTextStyle::halo_);
    visit("shadow", &KyTextStyle::shadow_);
    visit("strikeOut", &KyTextStyle::strikeOut_);
    visit("underline", &KyTextStyle::underline_);
    visit("faceName", &KyTextStyle::faceName_);
    visit("fontSize", &KyTextStyle::fontSize_);
    visit("height", &KyTextStyle::height_);
    visit("width", &KyTextStyle::width_);
    visit("weight", &KyTextStyle::weight_);
    visit("angle", &KyTextStyle::angle_);
    visit("italicAngle", &KyTextStyle::italicAngle_);
    visit("characterExtraGap", &KyTextStyle::characterExtraGap_);
    visit("scale", &KyTextStyle::scale_);
  }

 private:
  // Held as a plain number and not as an Align, since numbers outside the enum may arrive.
  std::uint8_t align_ = kRight;
  // Has no value of its own here, so it starts as whatever KyColor3 starts as.
  KyColor3 foreColor_;
  KyColor3 backColor_{0.05f, 0.07f, 0.1f, 0.85f};  // of the halo and the shadow
  bool fixedSize_ = true;
  bool bold_ = false;
  bool italic_ = false;
  bool halo_ = true;
  bool shadow_ = false;
  bool strikeOut_ = false;
  bool underline_ = false;
  KyString faceName_;
  double fontSize_ = 14;  // in CSS pixels
  // With a font size of 14, a height of 0 leaves the text at 14 and a height of 20 makes it 20.
  double height_ = 0;     // above 0, it replaces the font size
  double width_ = 0;      // above 0, the font size that letters are as wide as in
  int weight_ = 400;
  float angle_ = 0;  // anticlockwise
  float italicAngle_ = 0;
  float characterExtraGap_ = 0;
  float scale_ = 1;
};

}  // namespace KyC
