#include "engine/globe/scene.h"

namespace KyC {

Ky3DScene::Ky3DScene(const Platform::WindowHandle& window)
    : window_(*window), device_(window), camera_(*window) {
  device_.SetOwner(this);
  camera_.SetOwner(this);
  layers_.SetOwner(this);
  hudControls_.SetOwner(this);
}

void Ky3DScene::Update() {
  camera_.Update();
  const double now = window_.Now();
  const double seconds = now - std::exchange(updatedAt_, now);
  layers_.Update(seconds);
  hudControls_.Update(seconds);
}

void Ky3DScene::Render() {
  if (changed_ || window_.GetSize() != drawnSize_) Refresh();
}

void Ky3DScene::Refresh() {
  changed_ = false;
  drawnSize_ = {};  // until the frame is whole, so that one that ran out of memory is tried again
  if (device_.BeginFrame() && !window_.GetSize().IsEmpty()) {
    camera_.AnnounceFrame();
    DrawWorld(window_.Now());
    hudControls_.Render(args_);
    device_.EndFrame();
  }
  drawnSize_ = window_.GetSize();
}

}  // namespace KyC
