#pragma once

#include <typeindex>

#include "engine/common/callback.h"
#include "engine/common/file_cache.h"
#include "engine/device/render_device.h"
#include "engine/render/camera/sphere_camera.h"

namespace KyC {

class KyHudControl;

class KySharedResource {
 public:
  virtual ~KySharedResource() = default;
  virtual void BeginFrame() {}
};

// What the renderers of one scene draw with.
class KyRenderArgs {
 public:
  KyRenderArgs(KyRenderDevice& device, KySphereCamera& camera);

  KyRenderDevice& GetRenderDevice() const { return device_; }
  KySphereCamera& GetCamera() const { return camera_; }

  // The same for every renderer of a frame.
  struct Frame {
    KyView view;
    float haze = 0;      // how thick the air looks in front of things; see air.glsl
    KyVec3d light;       // the direction to it
    double seconds = 0;  // by the clock, for what is animated
  };
  const Frame& GetFrame() const { return *frame_; }
  void BeginFrame(const Frame& frame);

  // The images that features name by path, premultiplied.
  KyFileCache<const KyImageData>& GetImages() { return images_; }

  // Listeners to what the mouse does to a control of the head-up display, told which.
  struct HudEvents {
    KyCallback<KyHudControl*> mouseDown, mouseUp, mouseDbClick, mouseMove, mouseInto, mouseOut;
  };
  const HudEvents& GetHudEvents() const { return hudEvents_; }
  using HudFunction = KyCallback<KyHudControl*>::Function;
  void SetHudControlMouseDownFunc(HudFunction function, std::int64_t user) {
    hudEvents_.mouseDown.Set(function, user);
  }
  void SetHudControlMouseUpFunc(HudFunction function, std::int64_t user) {
    hudEvents_.mouseUp.Set(function, user);
  }
  void SetHudControlMouseDbClickFunc(HudFunction function, std::int64_t user) {
    hudEvents_.mouseDbClick.Set(function, user);
  }
  void SetHudControlMouseMoveFunc(HudFunction function, std::int64_t user) {
    hudEvents_.mouseMove.Set(function, user);
  }
  void SetHudControlMouseIntoFunc(HudFunction function, std::int64_t user) {
    hudEvents_.mouseInto.Set(function, user);
  }
  void SetHudControlMouseOutFunc(HudFunction function, std::int64_t user) {
    hudEvents_.mouseOut.Set(function, user);
  }

  // The scene's one object of that class, made when first asked for: an atlas or a cache that all batches
  // share.
  template <class Shared>
  Shared& GetShared() {
    std::unique_ptr<KySharedResource>& shared = shared_[typeid(Shared)];
    if (!shared) shared = std::make_unique<Shared>();
    return static_cast<Shared&>(*shared);
  }

 private:
  KyRenderDevice& device_;
  KySphereCamera& camera_;
  std::optional<Frame> frame_;
  KyFileCache<const KyImageData> images_;
  std::map<std::type_index, std::unique_ptr<KySharedResource>> shared_;
  HudEvents hudEvents_;
};

}  // namespace KyC
