#pragma once

#include "engine/device/view.h"
#include "engine/render/renderer.h"

namespace KyC {

// The sun in the sky, and where the light of the scene comes from.
class KySunRenderer : public KyRenderer {
 public:
  // Whether the sun, while it is shown, stands where the clock says. Otherwise, and while it is hidden, the
  // light comes from over the viewer's shoulder, so that nothing in sight lies in the dark.
  bool IsRealTimeSunDir() const { return realTime_; }
  void SetRealTimeSunDir(bool realTime) { Change(realTime_, realTime); }

  // The direction to the sun, in world space.
  KyVec3d GetDirection(const KyView& view) const;

 protected:
  void Draw(KyRenderArgs& args) override;

 private:
  bool realTime_ = false;
};

}  // namespace KyC
