/*
 * Places a widget in the window, fades it and tracks the mouse on it. Arrange turns size,
 * alignment and offset into box_, which Contains and drawing then rely on, so it has to run before
 * them. Mouse events only set flags; Update moves shown_ by the clock according to them, and
 * GetOpacity turns that into an opacity.
 */
#include "engine/render/hud/hud_widget.h"

#include <glm/gtx/compatibility.hpp>

#include "engine/render/features/symbols/text_block.h"
#include "engine/render/hud/hud_drawing.h"

namespace KyC {
namespace {

constexpr float kMaxLength = 4000;  // of a size or an offset, in pixels
constexpr glm::vec2 kLeastSize{28, 28};
constexpr double kRiseSeconds = 0.15;
constexpr double kFallSeconds = 0.5;

// The column and the row, from 0 to 2.
glm::ivec2 CellOf(KyEnumAlign align) { return {align % 3, align / 3}; }

// Keeps numbers outside the enum from CellOf, which would make cells that don't exist: 9 would
// give row 3.
KyEnumAlign OrDefault(KyEnumAlign align, KyEnumAlign byDefault) {
  return align >= kAlignTopLeft && align <= kAlignBottomRight ? align : byDefault;
}

glm::vec2 BoundedOffset(const KyPoint2d& point) {
  return {Bounded(point.x, -kMaxLength, kMaxLength), Bounded(point.y, -kMaxLength, kMaxLength)};
}

KyTextBlock BlockOf(KyRenderArgs& args, const KyString& utf8, const KyTextStyle& style) {
  return {args.GetShared<KyFonts>(), utf8, style};
}

}  // namespace

// With a width of 100 in a container 800 wide from 0, an offset of 10 puts the left edge at 10,
// 360 or 690 for the left, middle and right columns. The size is rounded apart from the place, so
// it stays the same wherever the box lies.
KyPixelBox PlaceInBox(const glm::vec2& size, const KyPixelBox& container, KyEnumAlign align,
                      const glm::vec2& offset) {
  const glm::ivec2 cell = CellOf(align);
  glm::vec2 least;
  for (const int axis : {0, 1}) {
    const float room = container.greatest[axis] - container.least[axis] - size[axis];
    const float shift = cell[axis] == 0   ? offset[axis]
                        : cell[axis] == 1 ? room / 2 + offset[axis]
                                          : room - offset[axis];
    least[axis] = std::round(container.least[axis] + shift);
  }
  return {least, least + glm::round(size)};
}

void KyHudWidget::SetNeedAjustRect() {
  // Only noted here, as measuring needs the render arguments and the window that Arrange gets.
  needsFitting_ = true;
  Changed();
}

void KyHudWidget::SetHighlightTextStyleCopy(const KyTextStyle* style) {
  // Copies into the existing style, so that a pointer from GetHighlightTextStyle stays valid.
  if (style && highlightTextStyle_) {
    *GetHighlightTextStyle() = *style;
  } else {
    ReplaceByCopy(highlightTextStyle_, style);
  }
}

void KyHudWidget::Arrange(KyRenderArgs& args, const KyPixelBox& window) {
  // Runs once per request, and before GetSizeIn, which then reads the fitted width and height.
  if (std::exchange(needsFitting_, false)) FitTo(GetNaturalSize(args), window);
  const glm::vec2 offset = BoundedOffset(offset_);
  const glm::vec2 span = window.greatest - window.least;
  box_ = PlaceInBox(GetSizeIn(args, window), window, OrDefault(align_, kAlignTopLeft),
                    offsetFixed_ ? offset : offset * span);
}

bool KyHudWidget::Contains(const KyRenderArgs&, const KyPoint2i& pixel) const {
  return box_.Contains({pixel.x, pixel.y});
}

void KyHudWidget::Update(double seconds) {
  const bool lit = !fadeOut_ || pointed_;
  // A step of 0.03 seconds raises shown_ by 0.2 but lowers it by only 0.06. Without fading it
  // rises to 1, so turning fading on later starts from full opacity.
  const double step = seconds / (lit ? kRiseSeconds : kFallSeconds);
  Change(shown_, static_cast<float>(std::clamp(shown_ + (lit ? step : -step), 0.0, 1.0)));
}

void KyHudWidget::OnMouseDown(const KyRenderArgs&, const KyPoint2i&) {
  // A press can come without a move before it.
  Change(pointed_, true);
  Change(pressed_, true);
  Change(pressedOnIt_, true);
}

// pressedOnIt_ may stay set, since it counts only together with pressed_.
void KyHudWidget::OnMouseUp(const KyRenderArgs&, const KyPoint2i&) { Change(pressed_, false); }

void KyHudWidget::OnMouseMove(const KyRenderArgs& args, const KyPoint2i& pixel) {
  Change(pointed_, true);
  // During a press, moves arrive from anywhere, so the place has to be tested. pointed_ stays true
  // even off the control, which keeps it lit while it is held.
  if (pressed_) Change(pressedOnIt_, Contains(args, pixel));
}

glm::vec2 KyHudWidget::GetNaturalSize(KyRenderArgs& args) const {
  const glm::vec2 text = BlockOf(args, text_, *textStyle_.get()).GetHalf() * 2.0f;
  // A text of 100 by 10 needs 124 by 22 with its margins, and gets 124 by 28.
  return glm::max(text + 2.0f * kTextMargin, kLeastSize);
}

float KyHudWidget::GetOpacity() const {
  const float most = Bounded(maxOpaque_, 0, 1);
  if (!fadeOut_) return most;
  // With opacities of 0.6 and 1, a shown_ of 0.5 gives 0.8.
  return glm::lerp(Bounded(minOpaque_, 0, 1), most, glm::smoothstep(0.0f, 1.0f, shown_));
}

void KyHudWidget::DrawText(KyRenderArgs& args, KyHudDrawing& drawing, const KyPixelBox& box) const {
  const KyTextBlock block = BlockOf(args, text_, GetShownTextStyle());
  if (block.IsEmpty()) return;
  const KyPixelBox place = PlaceInBox(block.GetHalf() * 2.0f, box, OrDefault(textAlign_, kAlignCenter),
                                      BoundedOffset(textOffset_));
  drawing.Text(block, place.Center());
}

glm::vec2 KyHudWidget::GetSizeIn(KyRenderArgs& args, const KyPixelBox& window) const {
  const glm::vec2 span = window.greatest - window.least;
  const auto length = [](float value, bool fixed, float whole) {
    return Bounded(fixed ? value : value * whole, 0, kMaxLength);
  };
  glm::vec2 size(length(width_, widthFixed_, span.x), length(height_, heightFixed_, span.y));
  // The contents are measured only if a side is 0 after bounding, as negative sizes are too; a
  // side that is set keeps its value.
  if (size.x > 0 && size.y > 0) return size;
  const glm::vec2 natural = glm::min(GetNaturalSize(args), kMaxLength);
  return {size.x > 0 ? size.x : natural.x, size.y > 0 ? size.y : natural.y};
}

void KyHudWidget::FitTo(const glm::vec2& size, const KyPixelBox& window) {
  const glm::vec2 span = window.greatest - window.least;
  // A share is stored as one: 200 pixels in a window 800 wide become 0.25. In a window without
  // extent a share can't be worked out, and the old value stays.
  if (widthFixed_ || span.x > 0) SetWidth(widthFixed_ ? size.x : size.x / span.x);
  if (heightFixed_ || span.y > 0) SetHeight(heightFixed_ ? size.y : size.y / span.y);
}

const KyTextStyle& KyHudWidget::GetShownTextStyle() const {
  return *(pointed_ && highlightTextStyle_ ? highlightTextStyle_ : textStyle_).get();
}

}  // namespace KyC
