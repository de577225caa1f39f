#pragma once

#include "engine/common/part.h"
#include "engine/feature/styles/text_style.h"
#include "engine/render/hud/hud_control.h"

namespace KyC {

class KyHudDrawing;

// Where a control lies in the window, and its text in it: a column and a row. Any other number counts as the
// default of the setting.
enum KyEnumAlign : int {
  kAlignTopLeft,
  kAlignTop,
  kAlignTopRight,
  kAlignLeft,
  kAlignCenter,
  kAlignRight,
  kAlignBottomLeft,
  kAlignBottom,
  kAlignBottomRight,
};

// A control that scripts make: a box that its alignment and offset place in the window, with a text. It
// fades to its least opacity while the pointer is away.
class KyHudWidget : public KyHudControl {
 public:
  // Its text is centred line by line.
  KyHudWidget() { textStyle_->SetAlign(KyTextStyle::kCenter); }

  KyEnumAlign GetAlign() const { return align_; }
  void SetAlign(KyEnumAlign value) { Change(align_, value); }
  // Away from the sides that it is aligned to, or right and down from the middle.
  const KyPoint2d& GetOffset() const { return offset_; }
  void SetOffset(const KyPoint2d& value) { Change(offset_, value); }
  void SetOffset(double x, double y) { SetOffset({x, y}); }
  // Whether the offset is in pixels, or else in shares of the window.
  bool IsOffsetFixed() const { return offsetFixed_; }
  void SetOffsetFixed(bool value) { Change(offsetFixed_, value); }

  // Above 0, a size in pixels, or else a share of the window; otherwise the size that its contents need.
  float GetWidth() const { return width_; }
  void SetWidth(float value) { Change(width_, value); }
  float GetHeight() const { return height_; }
  void SetHeight(float value) { Change(height_, value); }
  bool IsWidthFixed() const { return widthFixed_; }
  void SetWidthFixed(bool value) { Change(widthFixed_, value); }
  bool IsHeightFixed() const { return heightFixed_; }
  void SetHeightFixed(bool value) { Change(heightFixed_, value); }
  // When the control is next arranged, its width and height become what its contents need.
  void SetNeedAjustRect();

  // From 0 to 1: while the pointer is on the control, and a while after it left, or always without fading.
  float GetMaxOpaque() const { return maxOpaque_; }
  void SetMaxOpaque(float value) { Change(maxOpaque_, value); }
  float GetMinOpaque() const { return minOpaque_; }
  void SetMinOpaque(float value) { Change(minOpaque_, value); }
  bool IsFadeOut() const { return fadeOut_; }
  void SetFadeOut(bool value) { Change(fadeOut_, value); }

  // UTF-8.
  const KyString& GetText() const { return text_; }
  void SetText(const KyString& value) { Change(text_, value); }
  KyEnumAlign GetTextAlign() const { return textAlign_; }
  void SetTextAlign(KyEnumAlign value) { Change(textAlign_, value); }
  // Right and down from where the alignment puts the text.
  const KyPoint2i& GetTextOffset() const { return textOffset_; }
  void SetTextOffset(const KyPoint2i& value) { Change(textOffset_, value); }
  // Into the control's own style, so that what lends it stays valid.
  KyTextStyle* GetTextStyle() const { return Lend(textStyle_); }
  void SetTextStyle(const KyTextStyle& style) { *GetTextStyle() = style; }
  // The style of the text while the pointer is on the control. Null removes it.
  KyTextStyle* GetHighlightTextStyle() const { return Lend(highlightTextStyle_); }
  void SetHighlightTextStyleCopy(const KyTextStyle* style);

  void Arrange(KyRenderArgs& args, const KyPixelBox& window) override;
  bool Contains(const KyRenderArgs& args, const KyPoint2i& pixel) const override;
  void Update(double seconds) override;
  void OnMouseDown(const KyRenderArgs& args, const KyPoint2i& pixel) override;
  void OnMouseUp(const KyRenderArgs& args, const KyPoint2i& pixel) override;
  void OnMouseMove(const KyRenderArgs& args, const KyPoint2i& pixel) override;
  void OnMouseOut() override { Change(pointed_, false); }

 protected:
  static constexpr glm::vec2 kTextMargin{12, 6};  // between a text and the control's edges

  // What its contents need, in pixels: by default, room for its text.
  virtual glm::vec2 GetNaturalSize(KyRenderArgs& args) const;

  // Where the last arrangement put it.
  const KyPixelBox& GetBox() const { return box_; }
  bool IsPointed() const { return pointed_; }
  // Whether it was pressed, and the pointer is on it still.
  bool IsPressed() const { return pressed_ && pressedOnIt_; }
  bool IsHeldOff() const { return pressed_ && !pressedOnIt_; }
  float GetOpacity() const;

  // The text, placed in the box by the text's alignment and offset.
  void DrawText(KyRenderArgs& args, KyHudDrawing& drawing, const KyPixelBox& box) const;

 private:
  glm::vec2 GetSizeIn(KyRenderArgs& args, const KyPixelBox& window) const;
  void FitTo(const glm::vec2& size, const KyPixelBox& window);
  const KyTextStyle& GetShownTextStyle() const;

  KyEnumAlign align_ = kAlignTopLeft;
  KyPoint2d offset_;
  bool offsetFixed_ = true;
  float width_ = 0;
  float height_ = 0;
  bool widthFixed_ = true;
  bool heightFixed_ = true;
  bool needsFitting_ = false;
  float maxOpaque_ = 1;
  float minOpaque_ = 0.6f;
  bool fadeOut_ = true;
  KyString text_;
  KyEnumAlign textAlign_ = kAlignCenter;
  KyPoint2i textOffset_;
  KyPart<KyTextStyle> textStyle_ = KyPart<KyTextStyle>::Fresh();
  KyPart<KyTextStyle> highlightTextStyle_;

  KyPixelBox box_;
  float shown_ = 0;       // 0 faded out, 1 at full opacity
  bool pointed_ = false;  // while the mouse goes to it
  bool pressed_ = false;
  bool pressedOnIt_ = false;
};

// The box of that size that the alignment and the offset in pixels put in the container, on whole pixels.
KyPixelBox PlaceInBox(const glm::vec2& size, const KyPixelBox& container, KyEnumAlign align,
                      const glm::vec2& offset);

}  // namespace KyC
