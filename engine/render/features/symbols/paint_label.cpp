/*
 * Paints a label: a box with colours or an image, its text, and a line that ties it to its place.
 * PaintLabel settles the styles, finds the anchor in the world and lays out the box in pixels from
 * that anchor. It then draws line, box and text into one sketch, so that they share the anchor and
 * are picked as one. Numbers from the style pass through Bounded or a clamp before they shape the
 * layout.
 */
#include "engine/feature/geometry/entity.h"
#include "engine/render/features/symbols/label_place.h"
#include "engine/render/features/symbols/paint_symbols.h"
#include "engine/render/features/symbols/symbols.h"
#include "engine/render/features/symbols/text_block.h"

namespace KyC {
namespace {

constexpr float kCornerRadius = 5;
constexpr float kMaxLineWidth = 100;
constexpr float kWedgeSpread = 5;  // half its base, in line widths

// The label's opacity multiplies the colour's own: 0.5 of 0.5 leaves 0.25.
KyColor3 Faded(KyColor3 color, const KyLabelStyle& style) {
  color.alpha = Bounded(color.alpha, 0, 1) * Bounded(style.GetOpaque(), 0, 1);
  return color;
}

std::vector<KySketch::Band> BandsOf(const KyLabelStyle& style) {
  const KyColor3 begin = Faded(style.GetBkBeginColor(), style);
  const KyColor3 middle = Faded(style.GetBkMidColor(), style);
  const KyColor3 end = Faded(style.GetBkEndColor(), style);
  const float count = style.GetGranularity();
  // Without steps the colours flow smoothly, from the first to the middle one and on to the last.
  if (count == 0) return {{0, 0.5f, begin, middle}, {0.5f, 1, middle, end}};

  std::vector<KySketch::Band> bands;
  for (float band = 0; band < count; ++band) {
    // Runs from 0 to 2, with the middle colour at 1. Five bands get 0, 0.5, 1, 1.5 and 2; a single
    // band gets the middle colour.
    const float share = count > 1 ? 2 * band / (count - 1) : 1;
    const KyColor3 color = share < 1 ? Blend(begin, middle, share) : Blend(middle, end, share - 1);
    bands.push_back({band / count, (band + 1) / count, color, color});
  }
  return bands;
}

// The direction in which the box lies from the end of the traction line: above or below it where it can.
glm::vec2 SideOf(const glm::vec2& end) {
  // A level line puts the box to its left or right. With no line the direction is zero, and the
  // box is centred on the anchor.
  return end.y != 0 ? glm::vec2(0, glm::sign(end.y)) : glm::sign(end);
}

void DrawTractionLine(KySketch& sketch, const KyLabelStyle& style, const glm::vec2& end,
                      const KyPixelBox& box) {
  const float width = Bounded(style.GetTracktionLineWidth(), 0, kMaxLineWidth);
  // A line without length has no direction, which the normalizing below needs.
  if (width == 0 || end == glm::vec2(0)) return;
  const KySketch::Pen pen{Faded(style.GetTractionLineColor(), style)};
  if (style.GetTractionLineType() == KyLabelStyle::TracktionLineType::kWedge) {
    const glm::vec2 side = SideOf(end);
    const glm::vec2 across = glm::abs(glm::vec2(side.y, side.x));
    // A wedge grows from half a pixel at the anchor to its base at the box, but no wider than the
    // box. With a width of 2 the base reaches 10 to either side, or 8 if half the box is 8.
    sketch.Bar({0, 0}, end, across, 0.5f, std::min(kWedgeSpread * width, glm::dot(box.Half(), across)), pen);
  } else {
    sketch.Bar({0, 0}, end, glm::normalize(glm::vec2(-end.y, end.x)), width / 2, width / 2, pen);
    sketch.Disc({0, 0}, width + 1, pen);
  }
}

// An image takes the place of the colours, and has square corners.
void DrawBox(KySketch& sketch, const KyLabelStyle& style, const KyPixelBox& box, const KyImagePtr& image,
             float outline) {
  const KySketch::Pen pen{{}, Faded(style.GetOutlineColor(), style), outline};
  if (!image) return sketch.RoundedBox(box, kCornerRadius, BandsOf(style), pen);
  // The image is already there, so the box on top of it adds nothing but the outline.
  constexpr KyColor3 kClear{0, 0, 0, 0};
  sketch.Image(image, box, Faded({}, style));
  if (outline > 0) sketch.RoundedBox(box, 1, {{0, 1, kClear, kClear}}, pen);
}

std::optional<KyVec3d> AnchorOf(const KyPaint& paint, const KyPoint3d& offset) {
  const std::optional<KyPoint3d> place = LabelPlaceOf(paint.geometry);
  if (!place) return std::nullopt;
  const auto [east, north, up] = KyMath::FrameAt(place->x, place->y);
  // A body that stands on the ground keeps its own height.
  const auto* body = dynamic_cast<const KyGeoEntity*>(&paint.geometry);
  // With the label's place at a height of 130, the body's position at 100 and an offset of 5, the
  // label rises by 35.
  const double rise = offset.z + (body && paint.IsOnGround() ? place->z - body->GetPositionZ() : 0);
  const KyVec3d world = paint.ToWorld(*place) + east * offset.x + north * offset.y + up * rise;
  return IsDrawable(KyMath::ToPlace(world)) ? std::optional(world) : std::nullopt;
}

}  // namespace

void PaintLabel(const KyPaint& paint, const KyLabel& label) {
  if (!label.IsVisible()) return;
  static const KyLabelStyle plain;
  const KyLabelStyle& style = label.GetStyle() ? *label.GetStyle() : plain;
  // A copy, because the fading below must not change a style that other labels may share.
  KyTextStyle textStyle = *(style.GetTextStyle() ? style : plain).GetTextStyle();
  textStyle.SetForeColor(Faded(textStyle.GetForeColor(), style));
  textStyle.SetBackColor(Faded(textStyle.GetBackColor(), style));
  // The row gap may be negative, which draws the rows together.
  const KyTextBlock text(paint.args.GetShared<KyFonts>(), label.GetText(), textStyle,
                         Bounded(style.GetRowGap(), -kMaxSymbolLength));
  const KyImagePtr image =
      label.GetBKImage().IsEmpty() ? nullptr : paint.args.GetImages().Get(label.GetBKImage());
  const std::optional<KyVec3d> world = AnchorOf(paint, style.GetOffset());
  // Without text the label still shows if it has an image.
  if (!world || (text.IsEmpty() && !image)) return;

  const glm::vec2 margin(Bounded(style.GetMarginX()), Bounded(style.GetMarginY()));
  // Text decides the size, and an image is stretched to it. An image alone keeps its own size.
  const glm::vec2 half =
      text.IsEmpty() ? glm::vec2(image->width, image->height) / 2.0f : text.GetHalf() + margin;
  const KyPoint2i& given = style.GetTractionLineEndPos();
  const glm::vec2 end = glm::clamp(glm::vec2(given.x, given.y), -kMaxSymbolLength, kMaxSymbolLength);
  const float outline = Bounded(style.GetOutlineWidth(), 0, kMaxLineWidth);
  // Whole pixels, so that the box's edges do not fall between them for want of a whole size.
  const glm::vec2 whole = glm::ceil(glm::min(half, kMaxSymbolLength));
  // Moved away from the line's end by half its size and the outline. For an end at (30, -40), a
  // half size of (50, 12) and an outline of 1.5, the centre is (30, -53) and the lower edge lies
  // at -41.
  const KyPixelBox box = KyPixelBox::Around(end + SideOf(end) * (whole + std::floor(outline)), whole);

  // The label keeps its size on the screen only if both styles ask for that.
  const bool shrinks = !style.IsFixedSize() || !textStyle.IsFixedSize();
  KySketch sketch =
      paint.batch.Get<KySymbols>().AddLabel(paint, {.world = *world, .depthTest = false, .shrinks = shrinks},
                                            style.GetMinVisibleDistance(), style.GetMaxVisibleDistance());
  if (style.GetHasTracktionLine()) DrawTractionLine(sketch, style, end, box);
  DrawBox(sketch, style, box, image, outline);
  text.Draw(sketch, box.Center());
}

}  // namespace KyC
