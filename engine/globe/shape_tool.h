#pragma once

#include "engine/globe/rubber_band.h"
#include "engine/globe/window.h"
#include "engine/globe/window_tool.h"

namespace KyC {

// Sets the places of a figure with clicks on the ground, and shows it with a rubber band to the pointer. A
// double click sets the last place, and Escape drops them all. With snapping on, a place near a corner of a
// feature is that corner. The finished figure is either told of as tracked, or drawn: added as a new feature
// to the destination layer, else to the memory layer, and told of.
class KyShapeTool : public KyWindowTool {
 public:
  enum class Outcome { kTrack, kDraw };

  KyShapeTool(Ky3DWindow& window, Ky3DScene& scene, KyShapeKind kind, Outcome outcome)
      : window_(window), scene_(scene), outcome_(outcome), shape_(kind), band_(*scene.GetSketchLayer()) {}

  void OnClick(unsigned flags, const KyPoint2i& pixel) override;
  bool OnDoubleClick(unsigned flags, const KyPoint2i& pixel) override;
  void OnHover(const KyPoint2i& pixel) override;
  bool OnKeyDown(Platform::Key key) override;
  std::optional<KyCursorType> GetCursor() const override;

 private:
  std::optional<KyPoint3d> PlaceAt(const KyPoint2i& pixel);
  bool Set(const KyPoint2i& pixel);
  void ShowTo(const KyPoint2i& pixel) { band_.Show(shape_, PlaceAt(pixel)); }
  void Finish();

  Ky3DWindow& window_;
  Ky3DScene& scene_;
  Outcome outcome_;
  KyPointerShape shape_;
  KyRubberBand band_;
  std::optional<KyPoint2i> placedAt_;  // the pixel that set the last place
};

}  // namespace KyC
