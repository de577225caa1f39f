/*
 * Turns shapes into textured quads for a list of symbols that share an atlas. Images, a pin and a
 * cone are its sprites; discs, bars and rounded boxes are all cut from the cone, whose values fall
 * from its middle to its rim. The constructor begins a symbol in the list, the drawing methods add
 * quads to it, and the destructor files the box around them for picking. A sprite that the atlas
 * cannot supply leaves its shape undrawn.
 */
#include "engine/render/features/symbols/sketch.h"

#include "engine/render/features/symbols/sprites.h"

namespace KyC {
namespace {

using namespace KySprites;

// Keys for sprites without an image, so they do not clash with those of images, which pair the
// image with its reduction.
enum OwnSprite { kCone, kPin };

constexpr float kFringe = 1;  // the pixels beyond an edge in which it fades out

// A power of two that leaves one or two texels for each device pixel, and fits the atlas.
int ReductionFor(const KyImageData& image, const glm::vec2& devicePixels) {
  // Halves while the image is too large for the atlas or while the half would still do in both
  // directions. For 100 device pixels, 1000 texels go down to 125, a factor of 8, since 62.5 would
  // be too few.
  const auto wantsMore = [&](int factor) {
    const glm::ivec2 size = ReducedSize(image, factor);
    const glm::vec2 halved = glm::vec2(size) / 2.0f;
    // At least one pixel, so that the halving ends even for an empty box.
    const glm::vec2 needed = glm::max(devicePixels, 1.0f);
    return size.x > KyAtlas::kLargestSprite.x || size.y > KyAtlas::kLargestSprite.y ||
           (halved.x >= needed.x && halved.y >= needed.y);
  };
  int factor = 1;
  while (wantsMore(factor)) factor *= 2;
  return factor;
}

}  // namespace

KySketch::KySketch(const KyPaint& paint, KySymbolList& list, const KyAnchor& anchor)
    : KySketch(&paint, paint.args, list, anchor) {
  paint.batch.Cover(anchor.world);
}

KySketch::KySketch(KyRenderArgs& args, KySymbolList& list, const KyAnchor& anchor)
    : KySketch(nullptr, args, list, anchor) {}

// Without a `paint` the sketch neither widens the batch's bounds nor can be picked.
KySketch::KySketch(const KyPaint* paint, KyRenderArgs& args, KySymbolList& list, const KyAnchor& anchor)
    : paint_(paint), args_(args), list_(list), atlas_(args.GetShared<KyAtlas>()), anchor_(anchor) {
  list.Begin(anchor);
}

KySketch::~KySketch() {
  // Corners are relative to the anchor's origin, so it is added here. A sketch without quads
  // leaves nothing to pick.
  if (paint_ && drawn_)
    paint_->batch.GetPickShapes().AddSymbol(
        anchor_.world, {drawn_->least + anchor_.origin, drawn_->greatest + anchor_.origin});
}

void KySketch::AddQuad(const KyCorners& corners, const KyPixelBox& texels, const KyInk& top,
                       const KyInk& bottom) {
  list_.AddQuad(corners, texels, top, bottom);
  for (const glm::vec2& corner : corners) {
    drawn_ = drawn_ ? KyPixelBox{glm::min(drawn_->least, corner), glm::max(drawn_->greatest, corner)}
                    : KyPixelBox{corner, corner};
  }
}

void KySketch::Image(const KyImagePtr& image, const KyPixelBox& box, const KyColor3& color) {
  const auto ratio = static_cast<float>(args_.GetRenderDevice().GetPixelRatio());
  // Twice the half size in device pixels, so a dense screen gets a finer reduction.
  const int factor = ReductionFor(*image, 2 * ratio * box.Half());
  const auto corner =
      Sprite({image, factor}, ReducedSize(*image, factor), [&] { return Reduce(*image, factor); });
  if (!corner) return;
  // Not rounded, so that the quad ends where the image does: 101 pixels at a factor of 2 cover
  // 50.5 texels.
  const glm::vec2 texels = glm::vec2(image->width, image->height) / static_cast<float>(factor);
  Quad(box.Corners(), {*corner, glm::vec2(*corner) + texels}, {ToBytes(Tint(color))});
}

void KySketch::Pin(float scale, const Pen& pen) {
  const auto corner = Sprite({{}, kPin}, kPinSize, &MakePin);
  if (!corner) return;
  Quad(KyPixelBox{kPinLeast * scale, kPinGreatest * scale}.Corners(), {*corner, *corner + kPinSize},
       FieldInk(pen, kPinReach * scale));
}

void KySketch::Disc(const glm::vec2& center, float radius, const Pen& pen) {
  const std::optional<glm::vec2> cone = ConeCenter();
  if (!cone) return;
  // The quad must hold the shape, its halo and the fringe, or the edge would be cut off.
  const float reach = radius + pen.halo + kFringe;
  Quad(KyPixelBox::Around(center, glm::vec2(reach)).Corners(),
       KyPixelBox::Around(*cone, glm::vec2(kConeRadius)), ConeInk(pen, radius, reach));
}

// The row through the cone's middle is drawn out along the bar.
void KySketch::Bar(const glm::vec2& from, const glm::vec2& to, const glm::vec2& across, float fromReach,
                   float toReach, const Pen& pen) {
  const std::optional<glm::vec2> cone = ConeCenter();
  if (!cone || from == to) return;
  constexpr float kMostSkewed = 0.2f;
  const glm::vec2 along = glm::normalize(to - from);
  // `across` has a length of 1 but need not be square to the bar. At 30 degrees between them this
  // is 0.5, and a reach of 10 along `across` is 5 square to the bar. The lower limit keeps the
  // division below from blowing up the quad.
  const float squareness = std::max(std::abs(along.x * across.y - along.y * across.x), kMostSkewed);
  const float reach = std::max(fromReach, toReach) * squareness + pen.halo + kFringe;
  const glm::vec2 side = across * (reach / squareness);
  // A texel box without height makes the ink constant along the bar. The first two corners lie at
  // `from`, so the two inks carry its width from one end to the other.
  AddQuad({from - side, from + side, to - side, to + side}, KyPixelBox::Around(*cone, {kConeRadius, 0}),
          ConeInk(pen, fromReach * squareness, reach), ConeInk(pen, toReach * squareness, reach));
}

// The cone's quarters make the corners, and its middle row and column are drawn out between them.
void KySketch::RoundedBox(const KyPixelBox& box, float radius, const std::vector<Band>& bands,
                          const Pen& pen) {
  const std::optional<glm::vec2> cone = ConeCenter();
  if (!cone) return;
  // No more than half the box, or the core below would turn inside out.
  radius = std::min({radius, box.Half().x, box.Half().y});
  const float reach = radius + pen.halo + kFringe;
  // For a box of 100 by 40, a radius of 5 and no halo, the reach is 6, the core 90 by 30 and the
  // whole 102 by 42.
  const KyPixelBox core = box.Grown(-radius);
  const KyPixelBox whole = core.Grown(reach);
  const glm::vec2 cuts[] = {whole.least, core.least, core.greatest, whole.greatest};
  const auto texelAt = [&](const glm::vec2& point) {
    // Points in the core map to the cone's middle, and a corner of the whole to a corner of the
    // cone's square.
    return *cone + (point - glm::clamp(point, core.least, core.greatest)) * (kConeRadius / reach);
  };

  for (const Band& band : bands) {
    // Bands are shares of the whole height, halo and fringe included.
    const float top = glm::mix(whole.least.y, whole.greatest.y, band.top);
    const float bottom = glm::mix(whole.least.y, whole.greatest.y, band.bottom);
    const auto inkAt = [&](float y) {
      // The colour is taken at the cell's own edge, so a band that is split between rows runs on
      // without a break. A band without height has no cells, and so no division by zero.
      const KyColor3 color = Blend(band.topColor, band.bottomColor, (y - top) / (bottom - top));
      return ConeInk({color, pen.haloColor, pen.halo}, radius, reach);
    };
    // The cuts make nine cells, and a band draws the parts of them that it covers.
    for (int row = 0; row < 3; ++row) {
      const float from = std::max(top, cuts[row].y);
      const float to = std::min(bottom, cuts[row + 1].y);
      for (int column = 0; column < 3 && from < to; ++column) {
        const KyPixelBox cell{{cuts[column].x, from}, {cuts[column + 1].x, to}};
        AddQuad(cell.Corners(), {texelAt(cell.least), texelAt(cell.greatest)}, inkAt(from), inkAt(to));
      }
    }
  }
}

KyInk KySketch::FieldInk(const Pen& pen, float reach, float swelling) const {
  // A field value v means a depth of 2 * reach * v - reach + swelling pixels. With a reach of 8
  // and no swelling, 0 is 8 pixels outside, 0.5 the edge and 1 is 8 pixels inside.
  return {ToBytes(Tint(pen.color)), ToBytes(Fade(pen.haloColor)), 2 * reach, swelling - reach, pen.halo};
}

std::optional<glm::ivec2> KySketch::Sprite(const KyAtlas::Key& key, const glm::ivec2& size,
                                           const std::function<KyImageData()>& paint) {
  // Found under the list's lease; `paint` supplies the pixels.
  return atlas_.Find(key, size, paint, list_.GetLease());
}

// For the cone drawn `reach` pixels wide to each side, of which `radius` are the shape.
KyInk KySketch::ConeInk(const Pen& pen, float radius, float reach) const {
  // Makes the cone's middle `radius` deep and its rim `reach - radius` outside: 5 and -1 for a
  // radius of 5 and a reach of 6.
  return FieldInk(pen, reach / 2, radius - reach / 2);
}

std::optional<glm::vec2> KySketch::ConeCenter() {
  const auto corner = Sprite({{}, kCone}, kConeSize, &MakeCone);
  return corner ? std::optional(glm::vec2(*corner) + glm::vec2(kConeSize) / 2.0f) : std::nullopt;
}

}  // namespace KyC
