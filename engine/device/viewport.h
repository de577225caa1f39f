#pragma once

#include "engine/common/rect2d.h"
#include "engine/common/sphere_math.h"
#include "platform/window.h"

namespace KyC {

class KyCamera;

// The part of a window that one camera fills.
class KyViewport {
 public:
  // What the rectangle is measured in.
  enum class DimensionType { kShareOfWindow = 0, kPixels = 1 };

  KyViewport(const Platform::Window& window, const KyRect2d& rect, DimensionType type, KyCamera& camera)
      : window_(window), rect_(rect), type_(type), camera_(camera) {}

  KyCamera* GetCamera() const { return &camera_; }

  // In CSS pixels. Asked of the window each time, so it is never out of date.
  KyVec2d GetSize() const {
    const Platform::WindowSize size = window_.GetSize();
    const KyVec2d unit = type_ == DimensionType::kPixels ? KyVec2d(1) : KyVec2d(size.width, size.height);
    return unit * KyVec2d(rect_.Width(), rect_.Height());
  }

 private:
  const Platform::Window& window_;
  KyRect2d rect_;
  DimensionType type_;
  KyCamera& camera_;
};

}  // namespace KyC
