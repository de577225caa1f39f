/*
 * Paints points as dots, icons, pins, markers with text, or models, by the type of their style.
 * PaintPoint and PaintPlace both lead to PaintSymbol, which finds the place in the world and picks
 * the painter. For a marker the icon goes first, because the text is laid out around the box that
 * PaintIcon returns. Icons and texts may claim room on the screen, and a text is tied to an icon
 * that does.
 */
#include "engine/render/features/symbols/paint_symbols.h"

#include "engine/common/utility.h"
#include "engine/render/features/models/paint_models.h"
#include "engine/render/features/symbols/symbols.h"
#include "engine/render/features/symbols/text_block.h"

namespace KyC {
namespace {

constexpr KyColor3 kPinColor{0.93f, 0.27f, 0.22f};
constexpr float kPinRim = 1.4f;
constexpr float kMaxPinScale = 30;
// In pixels from the anchor, at a scale of 1.
constexpr KyPixelBox kPinBox{{-10, -28}, {10, 2}};
constexpr KyPixelBox kPinHead{{-10, -28}, {10, -8}};
constexpr float kDotRim = 1;
constexpr float kDotRimAlpha = 0.45f;
// Across for a text beside the icon, down for one above or below it.
constexpr glm::vec2 kTextGap{4, 1};

// What a marker's text needs to know of its icon.
struct Icon {
  // Left at zero for an icon that is hidden or not there, so the text is placed about the anchor
  // itself.
  KyPixelBox box;
  float textLevel = 0;  // of a text at its side
  bool shrinks = false;
  bool avoids = false;
};

void PaintDot(const KyPaint& paint, const KyVec3d& world, const KySimplePointStyle3D& style) {
  const float radius = Bounded(style.GetPointSize()) / 2;
  if (radius == 0) return;
  const KyColor3& color = style.GetPointColor();
  paint.batch.Get<KySymbols>()
      .Add(paint, {.world = world, .depthTest = style.IsUsingDepthTest()})
      .Disc({0, 0}, radius, {color, {0, 0, 0, kDotRimAlpha * color.alpha}, std::min(kDotRim, radius / 4)});
}

// White leaves the pin its own colour, as it leaves an image its own.
KySketch::Pen PinPen(const KyColor3& tint, float scale) {
  // The comparison borrows the tint's own alpha, so a half transparent white still counts as
  // white, and the pin takes over that alpha.
  KyColor3 color = tint == KyColor3{1, 1, 1, tint.alpha} ? kPinColor : tint;
  color.alpha = tint.alpha;
  return {color, {1, 1, 1, tint.alpha}, kPinRim * scale};
}

// Centred, with its pixels on those of the screen.
KyPixelBox BoxOf(const KyImageData& image, float scale) {
  const glm::vec2 natural(image.width, image.height);
  // The longer side is held to kMaxSymbolLength: 4000 by 2000 at a scale of 1 becomes 1000 by 500.
  const glm::vec2 size = natural * std::min(scale, kMaxSymbolLength / std::max(natural.x, natural.y));
  // Half of an odd size would put the edges between pixels. The corner is rounded and the size
  // kept, so the image may sit up to half a pixel off centre.
  const glm::vec2 least = glm::round(-size / 2.0f);
  return {least, least + size};
}

Icon PaintIcon(const KyPaint& paint, const KyVec3d& world, const KyIconPointStyle3D& style) {
  // An icon without a path is the built-in pin.
  const bool isPin = style.GetIconPath().IsEmpty();
  const KyImagePtr image = isPin ? nullptr : paint.args.GetImages().Get(style.GetIconPath());
  const float scale = Bounded(style.GetIconScale(), 0, isPin ? kMaxPinScale : kMaxSymbolLength);
  // An image that is not to be had gives an empty icon, and a marker's text is still painted.
  if (scale == 0 || !(isPin || image)) return {};

  // Beside a pin the text is level with the middle of its head, 18 pixels up at a scale of 1 and
  // 36 at 2. Beside an image it is level with the centre.
  const Icon icon{isPin ? KyPixelBox{kPinBox.least * scale, kPinBox.greatest * scale} : BoxOf(*image, scale),
                  isPin ? kPinHead.Center().y * scale : 0, !style.IsFixedSize(), style.IsIconAvoidance()};
  const KyAnchor anchor{.world = world, .depthTest = style.IsUsingDepthTest(), .shrinks = icon.shrinks};
  auto& symbols = paint.batch.Get<KySymbols>();
  KySketch sketch = icon.avoids ? symbols.AddAvoider(paint, anchor, icon.box) : symbols.Add(paint, anchor);
  isPin ? sketch.Pin(scale, PinPen(style.GetIconColor(), scale))
        : sketch.Image(image, icon.box, style.GetIconColor());
  return icon;
}

// The point of the icon that a text starts from, and the direction in which it lies from there.
std::pair<glm::vec2, glm::vec2> SideOf(const Icon& icon, std::uint8_t align) {
  switch (align) {
    case KyTextStyle::kLeft:
      return {{icon.box.least.x, icon.textLevel}, {-1, 0}};
    case KyTextStyle::kAbove:
      return {{0, icon.box.least.y}, {0, -1}};
    case KyTextStyle::kBelow:
      return {{0, icon.box.greatest.y}, {0, 1}};
    case KyTextStyle::kCenter:
      return {{0, icon.textLevel}, {0, 0}};
    default:
      return {{icon.box.greatest.x, icon.textLevel}, {1, 0}};
  }
}

void PaintText(const KyPaint& paint, const KyVec3d& world, const KyString& text, const KyMarkerStyle3D& style,
               const Icon& icon) {
  static const KyTextStyle plain;
  const KyTextStyle& textStyle = style.GetTextStyle() ? *style.GetTextStyle() : plain;
  const KyTextBlock block(paint.args.GetShared<KyFonts>(), KyUtility::DefaultToUTF8String(text), textStyle);
  if (block.IsEmpty()) return;

  const auto [origin, direction] = SideOf(icon, textStyle.GetAlign());
  // The origin is rounded to whole pixels to keep the text sharp. The text and the icon may differ
  // in whether they shrink, so the anchor is told both.
  const KyAnchor anchor{world, glm::round(origin), style.IsUsingDepthTest(), !textStyle.IsFixedSize(),
                        icon.shrinks};
  // Measured from the origin, not from the anchor. A text with a half size of (30, 8) has its
  // centre at (34, 0) on the right and at (0, -9) above.
  const glm::vec2 center = direction * (block.GetHalf() + kTextGap);
  // A text that avoids nothing still comes and goes with an icon that does.
  const std::optional<KyPixelBox> claim =
      style.IsTextAvoidance() ? std::optional(KyPixelBox::Around(center, block.GetHalf())) : std::nullopt;
  auto& symbols = paint.batch.Get<KySymbols>();
  KySketch sketch = claim || icon.avoids ? symbols.AddAvoider(paint, anchor, claim, icon.avoids)
                                         : symbols.Add(paint, anchor);
  block.Draw(sketch, center);
}

void PaintSymbol(const KyPaint& paint, const KyPoint3d& place, const KyPointStyle3D& style,
                 const KyString& text) {
  const KyVec3d world = paint.ToWorld(place);
  // The casts below are unchecked, so a style's type must match its class. What has no case of its
  // own is taken for a simple point.
  switch (style.GetType()) {
    using enum KyStyle::Type;
    case kModelPoint:
      return PaintModelPoint(paint, place, static_cast<const KyModelPointStyle3D&>(style));
    case kGeometryPoint:
      return PaintBall(paint, place, static_cast<const KyGeometryPointStyle3D&>(style));
    case kIconPoint:
      PaintIcon(paint, world, static_cast<const KyIconPointStyle3D&>(style));
      return;
    case kMarker: {
      const auto& marker = static_cast<const KyMarkerStyle3D&>(style);
      // The text needs the icon's box and flags, so the icon is painted first.
      const Icon icon = marker.IsIconVisible() ? PaintIcon(paint, world, marker) : Icon{};
      if (marker.IsTextVisible()) PaintText(paint, world, text, marker, icon);
      return;
    }
    default:
      return PaintDot(paint, world, static_cast<const KySimplePointStyle3D&>(style));
  }
}

}  // namespace

void PaintPoint(const KyPaint& paint, const KyGeoPoint3D& point) {
  if (const auto* marker = dynamic_cast<const KyGeoMarker*>(&point)) {
    // A marker without a style of its own gets a marker's default, which can show its text; other
    // points fall back on a dot.
    PaintSymbol(paint, point.GetPosition(), paint.StyleOrDefault<KyPointStyle3D, KyMarkerStyle3D>(),
                marker->GetText());
  } else {
    PaintPlace(paint, point.GetPosition(), paint.StyleOrDefault<KyPointStyle3D, KySimplePointStyle3D>());
  }
}

void PaintPlace(const KyPaint& paint, const KyPoint3d& place, const KyPointStyle3D& style) {
  // With an empty text a marker style shows just its icon here.
  PaintSymbol(paint, place, style, {});
}

}  // namespace KyC
