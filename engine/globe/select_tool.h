#pragma once

#include "engine/globe/window.h"
#include "engine/globe/window_tool.h"

namespace KyC {

// Clicks tell of the feature under the pointer. Unless the tool only roams, they also select it: control adds
// it, or takes it out again. Moving drags the selection over the ground.
class KySelectTool : public KyWindowTool {
 public:
  enum class Mode { kRoam, kSelect, kMove };

  KySelectTool(Ky3DWindow& window, Ky3DScene& scene, Mode mode)
      : window_(window), scene_(scene), mode_(mode) {}

  bool OnPress(unsigned flags, const KyPoint2i& pixel) override;
  void OnDrag(const KyPoint2i& pixel) override;
  void OnClick(unsigned flags, const KyPoint2i& pixel) override;
  std::optional<KyCursorType> GetCursor() const override;

 private:
  std::vector<KyFeature*> MovableSelection() const;

  Ky3DWindow& window_;
  Ky3DScene& scene_;
  Mode mode_;
  std::optional<KyVec3d> grabbed_;  // on the ground, where the drag is now
  bool moved_ = false;
};

}  // namespace KyC
