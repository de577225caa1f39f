#include "engine/globe/scene.h"

namespace KyC {

Ky3DScene::Ky3DScene(const Platform::WindowHandle& window)
    : window_(*window), device_(window), camera_(*window) {
  device_.SetOwner(this);
  camera_.SetOwner(this);
  hudControls_.SetOwner(this);
}

void Ky3DScene::Render() {
  if (changed_ || window_.GetSize() != drawnSize_) Refresh();
}

void Ky3DScene::Refresh() {
  changed_ = false;
  drawnSize_ = window_.GetSize();
  if (!device_.BeginFrame() || drawnSize_.IsEmpty()) return;
  camera_.AnnounceFrame();
  DrawWorld();
  hudControls_.Render(args_);
  device_.EndFrame();
}

}  // namespace KyC
