/*
 * Draws a strip along the window's bottom edge and lays its texts out from both ends. The setters
 * and SetPointer only store state; each Draw has TextsFor turn the stored pixel and the current
 * view into strings, so no text is kept between frames. The labels, the strings and the visibility
 * flags share the indices of Item, so a change to that order must reach all three.
 */
#include "engine/render/weather/status_bar.h"

#include "engine/render/features/symbols/text_block.h"
#include "engine/render/hud/hud_drawing.h"
#include "engine/render/weather/coordinate_text.h"

namespace KyC {
namespace {

constexpr int kDecimals = 6;  // of degrees that are not in minutes and seconds
constexpr KySketch::Pen kRim{{1, 1, 1, 0.12f}};
constexpr KyColor3 kTop{0.10f, 0.12f, 0.16f, 0.78f};
constexpr KyColor3 kBottom{0.05f, 0.06f, 0.09f, 0.85f};
constexpr const char* kLabels[] = {"Lon ", "Lat ", "Ground ", "Eye "};

bool IsItem(int index) { return index >= 0 && index < KyStatusBar::kItemCount; }

}  // namespace

KyStatusBar::KyStatusBar() {
  SetVisible(false);
  textStyle_.SetOwner(this);
  textStyle_.SetFontSize(13);
  textStyle_.SetHalo(false);
}

void KyStatusBar::SetTextStyleCopy(const KyTextStyle* style) {
  // GetTextStyle hands out the bar's own style, so a caller may pass that very object back; it is
  // then left alone, as with null.
  if (style && style != &textStyle_) textStyle_ = *style;
}

bool KyStatusBar::GetTextVisible(int index) const { return IsItem(index) && textVisible_[index]; }

void KyStatusBar::SetTextVisible(int index, bool visible) {
  if (IsItem(index)) Change(textVisible_[index], visible);
}

void KyStatusBar::SetPointer(std::optional<KyPoint2i> pixel) {
  // Only a bar that shows needs drawing again.
  if (IsVisible()) {
    Change(pointer_, pixel);
  } else {
    // Kept even while hidden, so that the bar tells the right place as soon as it shows.
    pointer_ = pixel;
  }
}

std::array<KyString, KyStatusBar::kItemCount> KyStatusBar::TextsFor(const KyView& view,
                                                                    const KyGroundShape& shape) const {
  std::optional<KyVec3d> ground;
  if (pointer_) ground = view.GroundAt({pointer_->x, pointer_->y}, shape);
  // Without a point on the ground, place is only a filler: orNone puts "-" in its three texts. The
  // eye's height needs no pointer and is always told.
  KyPoint3d place = ground ? KyMath::ToPlace(*ground) : KyPoint3d{};
  place.z = shape.HeightAt(place);
  const auto orNone = [&](const KyString& text) { return ground ? text : KyString("-"); };
  return {orNone(DegreesText(place.x, KyAxis::kLongitude, dms_, kDecimals)),
          orNone(DegreesText(place.y, KyAxis::kLatitude, dms_, kDecimals)), orNone(LengthText(place.z)),
          LengthText(view.EyeHeight())};
}

void KyStatusBar::Draw(KyRenderArgs& args) {
  const KyView& view = args.GetFrame().view;
  const glm::vec2 window(view.size);
  const float height = Bounded(height_, 0, window.y);
  if (height <= 0) return;
  // Pixels count down from the top: in a window 600 high, a bar of 24 covers 576 to 600.
  const KyPixelBox bar{{0, window.y - height}, window};
  KyHudDrawing drawing(args, bar.Center());
  drawing.Box(bar, 0, {{0, 1, kTop, kBottom}}, kRim);

  const std::array<KyString, kItemCount> texts = TextsFor(view, args.GetCamera().GetGround());
  const auto block = [&](int item) {
    return KyTextBlock(args.GetShared<KyFonts>(), kLabels[item] + texts[item], textStyle_);
  };
  const auto show = [&](const KyTextBlock& text, float left) {
    // Texts are placed by their centre, so half the width is added to the left edge.
    drawing.Text(text, {left + text.GetHalf().x, bar.Center().y});
  };
  // The eye's altitude keeps to the end, and what would run into it from the start is left out.
  float end = window.x - Bounded(endMargin_, -window.x, window.x);
  // In a window 800 wide with the default margins, an altitude text 100 wide starts at 790 - 100 =
  // 690, and the gap of 16 leaves the others room up to 674. When it is hidden, they may run to
  // 790.
  if (textVisible_[kEyeAltitude]) {
    const KyTextBlock altitude = block(kEyeAltitude);
    end -= 2 * altitude.GetHalf().x;
    show(altitude, end);
    end -= Bounded(gap_, -window.x, window.x);
  }
  float start = Bounded(startMargin_, -window.x, window.x);
  for (int item = 0; item < kEyeAltitude; ++item) {
    if (!textVisible_[item]) continue;
    const KyTextBlock text = block(item);
    // Stops at the first text that does not fit, so that a shorter one after it cannot slip into
    // its place.
    if (start + 2 * text.GetHalf().x > end) break;
    show(text, start);
    start += 2 * text.GetHalf().x + Bounded(gap_, -window.x, window.x);
  }
  drawing.Show(1);
}

}  // namespace KyC
