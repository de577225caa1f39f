#pragma once

#include "engine/common/callback.h"
#include "engine/common/tracked.h"
#include "engine/device/view.h"
#include "engine/device/viewport.h"

namespace KyC {

// An eye on the scene, and the notices that go with it. What moves the eye is up to the derived class.
class KyCamera : public KyTracked {
 public:
  // What a right drag turns: the eye about the point looked at, or the gaze about the eye.
  enum class Mode { kOrbit = 0, kLookAround = 1 };

  void SetViewport(const KyViewport* viewport) { viewport_ = viewport; }
  KyView GetView() const { return {GetPose(), viewport_ ? viewport_->GetSize() : KyVec2d(0)}; }
  // The ground that the camera shows, and keeps above; the sphere until another is given. It must outlive
  // the camera.
  void SetGround(const KyGroundShape* ground) { ground_ = ground; }
  const KyGroundShape& GetGround() const { return ground_ ? *ground_ : KyGroundShape::Sphere(); }

  // The nearest pixel; (-1, -1) for a place that is behind the eye.
  KyPoint2i WorldToScreen(const KyPoint3d& place) const;
  // The ground under a pixel, with its height as measured; NaN where the pixel shows sky.
  KyPoint3d ScreenToWorld(const KyPoint2i& pixel) const;
  // Where the pixel meets the ground, now.
  std::optional<KyVec3d> GroundAt(const KyVec2d& pixel) const {
    return GetView().GroundAt(pixel, GetGround());
  }

  Mode GetCameraMode() const { return mode_; }
  void SetCameraMode(Mode mode) { mode_ = mode; }

  // True from a change of view until the camera has come to rest.
  bool IsCameraChanged() const { return moving_; }

  // The flight's id, then 0 when it arrived or 1 when it was stopped.
  void SetFlyOverFunc(KyCallback<int, int>::Function function, std::int64_t user) {
    flyOver_.Set(function, user);
  }
  void SetCameraBeginMoveFunc(KyCallback<>::Function function, std::int64_t user) {
    beginMove_.Set(function, user);
  }
  void SetCameraBeginStopFunc(KyCallback<>::Function function, std::int64_t user) {
    beginStop_.Set(function, user);
  }
  void SetBeforeSceneRenderFunc(KyCallback<>::Function function, std::int64_t user) {
    beforeSceneRender_.Set(function, user);
  }
  void AnnounceFrame() const { beforeSceneRender_(); }

 protected:
  virtual KyPose GetPose() const = 0;

  void SetMoving(bool moving);
  void AnnounceFlyOver(int flightId, bool arrived) const { flyOver_(flightId, arrived ? 0 : 1); }

 private:
  const KyViewport* viewport_ = nullptr;
  const KyGroundShape* ground_ = nullptr;
  Mode mode_ = Mode::kOrbit;
  bool moving_ = false;
  KyCallback<int, int> flyOver_;
  KyCallback<> beginMove_;
  KyCallback<> beginStop_;
  KyCallback<> beforeSceneRender_;
};

}  // namespace KyC
