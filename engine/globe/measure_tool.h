#pragma once

#include "engine/globe/ruler.h"
#include "engine/globe/scene.h"
#include "engine/globe/window_tool.h"

namespace KyC {

// Measures with one of the scene's rulers: a click sets a place, on a feature where the pointer meets one, or
// else on the ground, and a double click sets the last. The reading follows the pointer until then, and stays
// until the next measurement begins. Escape drops a measurement in the making, and so does another action.
class KyMeasureTool : public KyWindowTool {
 public:
  KyMeasureTool(Ky3DScene& scene, KyRuler& ruler) : scene_(scene), ruler_(ruler) {}
  KyMeasureTool(const KyMeasureTool&) = delete;
  KyMeasureTool& operator=(const KyMeasureTool&) = delete;
  ~KyMeasureTool() override;

  void OnClick(unsigned flags, const KyPoint2i& pixel) override;
  bool OnDoubleClick(unsigned flags, const KyPoint2i& pixel) override;
  void OnHover(const KyPoint2i& pixel) override;
  bool OnKeyDown(Platform::Key key) override;
  std::optional<KyCursorType> GetCursor() const override;

 private:
  std::optional<KyPoint3d> PlaceAt(const KyPoint2i& pixel);
  bool Set(const KyPoint2i& pixel);

  Ky3DScene& scene_;
  KyRuler& ruler_;
  std::optional<KyPoint2i> placedAt_;  // the pixel that set the last place
};

}  // namespace KyC
