#pragma once

#include <typeindex>

#include "engine/common/file_cache.h"
#include "engine/device/render_device.h"
#include "engine/render/camera/sphere_camera.h"
#include "engine/render/edit_history.h"

namespace KyC {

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

  // The edits of the scene's features.
  KyEditHistory& GetEditHistory() { return editHistory_; }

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
  KyEditHistory editHistory_;
};

}  // namespace KyC
