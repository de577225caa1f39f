#pragma once

#include <chrono>
#include <optional>

#include "engine/common/calendar_time.h"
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

  // From then on, while it is shown, the sun stands where that date and time put it, whatever the clock
  // says: animations play the day through.
  void SetAnimatedTime(const KyTime& time);

  // The direction to the sun, in world space.
  KyVec3d GetDirection(const KyView& view) const;

 protected:
  void Draw(KyRenderArgs& args) override;

 private:
  bool realTime_ = false;
  std::optional<std::chrono::sys_seconds> animatedTime_;
};

}  // namespace KyC
