#pragma once

#include "engine/render/hud/hud_control_list.h"
#include "engine/render/render_args.h"

namespace KyC {

// What any scene has: a device, a camera, controls on top, and the knowledge of whether it needs drawing.
// It owns all its parts, so every change in them ends up here.
class Ky3DScene : public KyTracked {
 public:
  explicit Ky3DScene(const Platform::WindowHandle& window);
  Ky3DScene(const Ky3DScene&) = delete;

  KyRenderArgs* GetRenderArgs() { return &args_; }
  KyRenderDevice* GetRenderDevice() { return &device_; }
  KyHudControlList* GetHudControlList() { return &hudControls_; }

  // Moves whatever moves by the clock.
  void Update() { camera_.Update(); }

  // Draws only if something has changed.
  void Render();
  // Draws in any case.
  void Refresh();

 protected:
  virtual void DrawWorld() = 0;
  void OnPartChanged(KyTracked&) override { changed_ = true; }

 private:
  const Platform::Window& window_;
  KyRenderDevice device_;
  KySphereCamera camera_;
  KyRenderArgs args_{device_, camera_};
  KyHudControlList hudControls_;

  bool changed_ = true;
  Platform::WindowSize drawnSize_;
};

}  // namespace KyC
