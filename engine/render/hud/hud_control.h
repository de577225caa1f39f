#pragma once

#include "engine/common/points.h"
#include "engine/render/renderer.h"

namespace KyC {

// Something drawn over the globe that takes the mouse before the globe does.
class KyHudControl : public KyRenderer {
 public:
  virtual bool Contains(const KyRenderArgs& args, const KyPoint2i& pixel) const = 0;

  // Of the left button. From a press to its release, every move comes here, wherever the pointer is.
  virtual void OnMouseDown(const KyRenderArgs& args, const KyPoint2i& pixel) = 0;
  virtual void OnMouseUp(const KyRenderArgs& args, const KyPoint2i& pixel) = 0;
  virtual void OnMouseMove(const KyRenderArgs& args, const KyPoint2i& pixel) = 0;
  virtual void OnMouseOut() = 0;
};

}  // namespace KyC
