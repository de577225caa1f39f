#pragma once

#include "engine/device/render_device.h"
#include "engine/render/camera/sphere_camera.h"

namespace KyC {

// What the renderers of one scene draw with.
class KyRenderArgs {
 public:
  KyRenderArgs(KyRenderDevice& device, KySphereCamera& camera) : device_(device), camera_(camera) {}

  KyRenderDevice& GetRenderDevice() const { return device_; }
  KySphereCamera& GetCamera() const { return camera_; }

  // The same for every renderer of a frame.
  struct Frame {
    KyView view;
    float haze = 0;  // how thick the air looks in front of things; see air.glsl
  };
  const Frame& GetFrame() const { return *frame_; }
  void SetFrame(const Frame& frame) { frame_ = frame; }

 private:
  KyRenderDevice& device_;
  KySphereCamera& camera_;
  std::optional<Frame> frame_;
};

}  // namespace KyC
