#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/render/hud/hud_control.h"

namespace KyC {

// The controls of a scene, from the bottom up. Draws them, hands them the mouse and tells the render
// arguments' listeners what the mouse did to which.
class KyHudControlList : public KyRenderer, public KyHudContainer {
 public:
  // A control that was elsewhere leaves that place.
  void Add(KyRef<KyHudControl> control, bool onTop);
  void Release(KyHudControl& control) override;
  // The first of that name, or of that kind.
  KyHudControl* GetByName(const KyString& name) const;
  KyHudControl* GetByType(KyHudControl::Type type) const;

  void Update(double seconds);

  bool Contains(const KyRenderArgs& args, const KyPoint2i& pixel) const { return ControlAt(args, pixel); }
  // Each answers whether a control took the event.
  bool OnMouseDown(KyRenderArgs& args, const KyPoint2i& pixel);
  bool OnMouseUp(KyRenderArgs& args, const KyPoint2i& pixel);
  bool OnMouseMove(KyRenderArgs& args, const KyPoint2i& pixel);
  // Of the left button, after the press that it comes with.
  void OnMouseDoubleClick(const KyRenderArgs& args);
  void OnMouseLeave(const KyRenderArgs& args);

 protected:
  void Draw(KyRenderArgs& args) override;

 private:
  void Arrange(KyRenderArgs& args);
  KyHudControl* ControlAt(const KyRenderArgs& args, const KyPoint2i& pixel) const;
  void Hover(const KyRenderArgs& args, KyHudControl* control);
  KyHudControl* Find(const std::function<bool(const KyHudControl&)>& isIt) const;

  std::vector<KyRef<KyHudControl>> controls_;
  KyHandle<KyHudControl> hovered_;
  KyHandle<KyHudControl> pressed_;
  std::optional<KyPoint2i> lastMove_;
};

}  // namespace KyC
