#pragma once

#include "engine/render/features/paint.h"
#include "engine/render/features/symbols/symbol_list.h"

namespace KyC {

// Draws one symbol into a list, in pixels from its origin. What the atlas has no room for is left out.
class KySketch {
 public:
  // A colour, and the rim round what is drawn in it.
  struct Pen {
    KyColor3 color;
    KyColor3 haloColor{};
    float halo = 0;
  };

  // A slice of a box, whose colour blends from its top to its bottom. Both are shares of the box's height.
  struct Band {
    float top = 0;
    float bottom = 0;
    KyColor3 topColor;
    KyColor3 bottomColor;
  };

  KySketch(const KyPaint& paint, KySymbolList& list, const KyAnchor& anchor);
  // For a symbol of no feature, such as a control of the head-up display.
  KySketch(KyRenderArgs& args, KySymbolList& list, const KyAnchor& anchor);
  KySketch(const KySketch&) = delete;
  KySketch& operator=(const KySketch&) = delete;
  // Leaves what it drew of a feature to be picked by its box.
  ~KySketch();

  void Image(const KyImagePtr& image, const KyPixelBox& box, const KyColor3& color);
  void Pin(float scale, const Pen& pen);
  void Disc(const glm::vec2& center, float radius, const Pen& pen);
  // A stroke whose ends lie along the unit vector `across`, and reach that far to either side.
  void Bar(const glm::vec2& from, const glm::vec2& to, const glm::vec2& across, float fromReach,
           float toReach, const Pen& pen);
  // The bands take the place of the pen's colour.
  void RoundedBox(const KyPixelBox& box, float radius, const std::vector<Band>& bands, const Pen& pen);

  // For shapes of other kinds. The field reaches `reach` pixels to either side of an edge that is moved
  // outward by `swelling`.
  KyInk FieldInk(const Pen& pen, float reach, float swelling = 0) const;
  std::optional<glm::ivec2> Sprite(const KyAtlas::Key& key, const glm::ivec2& size,
                                   const std::function<KyImageData()>& paint);
  void Quad(const KyCorners& corners, const KyPixelBox& texels, const KyInk& ink) {
    AddQuad(corners, texels, ink, ink);
  }

 private:
  KySketch(const KyPaint* paint, KyRenderArgs& args, KySymbolList& list, const KyAnchor& anchor);

  KyInk ConeInk(const Pen& pen, float radius, float reach) const;
  std::optional<glm::vec2> ConeCenter();
  KyColor3 Tint(const KyColor3& color) const { return paint_ ? paint_->Tint(color) : color; }
  KyColor3 Fade(const KyColor3& color) const { return paint_ ? paint_->Fade(color) : color; }

  void AddQuad(const KyCorners& corners, const KyPixelBox& texels, const KyInk& top, const KyInk& bottom);

  const KyPaint* paint_;  // null for a symbol of no feature
  KyRenderArgs& args_;
  KySymbolList& list_;
  KyAtlas& atlas_;
  KyAnchor anchor_;
  std::optional<KyPixelBox> drawn_;
};

}  // namespace KyC
