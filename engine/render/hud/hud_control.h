#pragma once

#include "engine/common/points.h"
#include "engine/render/features/symbols/pixel_box.h"
#include "engine/render/renderer.h"

namespace KyC {

// Something drawn over the globe that takes the mouse before the globe does.
class KyHudControl : public KyRenderer {
 public:
  // Its kind. Scripts make those from 34 on.
  enum Type : int { kControlPanel = 33, kPanel = 34, kButton = 35, kSliderBar = 36 };
  virtual Type GetType() const = 0;

  // Places the control in the window, whose box is in CSS pixels. One that places itself ignores this.
  virtual void Arrange(KyRenderArgs& /*args*/, const KyPixelBox& /*window*/) {}
  virtual bool Contains(const KyRenderArgs& args, const KyPoint2i& pixel) const = 0;
  // Moves what moves by the clock.
  virtual void Update(double /*seconds*/) {}

  // Of the left button. From a press to its release, every move comes here, wherever the pointer is.
  virtual void OnMouseDown(const KyRenderArgs& args, const KyPoint2i& pixel) = 0;
  virtual void OnMouseUp(const KyRenderArgs& args, const KyPoint2i& pixel) = 0;
  virtual void OnMouseMove(const KyRenderArgs& args, const KyPoint2i& pixel) = 0;
  virtual void OnMouseOut() = 0;
};

// What holds controls: the scene's list, or a panel. A control is in one place at most.
class KyHudContainer {
 public:
  // Takes the control out.
  virtual void Release(KyHudControl& control) = 0;

  // Takes the control out of wherever it is.
  static void TakeOut(KyHudControl& control) {
    if (auto* container = dynamic_cast<KyHudContainer*>(control.GetOwner())) container->Release(control);
  }

 protected:
  ~KyHudContainer() = default;
};

}  // namespace KyC
