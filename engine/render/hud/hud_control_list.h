#pragma once

#include <vector>

#include "engine/render/hud/hud_control.h"

namespace KyC {

// The controls of a scene, from the bottom up. Draws them and hands them the mouse.
class KyHudControlList : public KyRenderer {
 public:
  void Add(KyRef<KyHudControl> control, bool onTop);

  // Each answers whether a control took the event.
  bool OnMouseDown(const KyRenderArgs& args, const KyPoint2i& pixel);
  bool OnMouseUp(const KyRenderArgs& args, const KyPoint2i& pixel);
  bool OnMouseMove(const KyRenderArgs& args, const KyPoint2i& pixel);
  void OnMouseLeave();

 protected:
  void Draw(KyRenderArgs& args) override;

 private:
  KyHudControl* ControlAt(const KyRenderArgs& args, const KyPoint2i& pixel) const;
  void Hover(KyHudControl* control);

  std::vector<KyRef<KyHudControl>> controls_;
  KyHandle<KyHudControl> hovered_;
  KyHandle<KyHudControl> pressed_;
};

}  // namespace KyC
