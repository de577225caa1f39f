/*
 * Ties a window to its workspace, viewports and scene; drawing reaches the scene only if the
 * workspace had an OpenGL device when the window was attached.
 */
#include "engine/globe/window.h"

#include "engine/common/index.h"
#include "engine/globe/work_space.h"

namespace KyC {

void Ky3DWindow::AttachWorkSpace(KyWorkSpace& workSpace) {
  hasDevice_ = workSpace.GetRenderDeviceType() == KyRenderDeviceType::kOpenGL;
  workSpace.AddWindow(this);
  // The handle is tested first, since the window may be gone when the close arrives.
  handle_->OnClose([self = KyHandle<Ky3DWindow>(this)] {
    if (self) KyWorkSpace::Instance().RemoveWindow(*self);
  });
}

KyViewport* Ky3DWindow::GetViewport(int index) const {
  return IsIndexIn(index, viewports_.size()) ? viewports_[static_cast<size_t>(index)].get() : nullptr;
}

KyFeature* Ky3DWindow::GetSelectedObject() {
  const KyRenderSelection& selection = *GetScene().GetRenderArgs()->GetRenderSelection();
  // With nothing selected this asks for index -1.
  return selection.GetAt(selection.GetCount() - 1);
}

void Ky3DWindow::Render() {
  if (hasDevice_) GetScene().Render();
}

void Ky3DWindow::Refresh() {
  if (hasDevice_) GetScene().Refresh();
}

void Ky3DWindow::AddViewport(const KyRect2d& rect, KyViewport::DimensionType type) {
  viewports_.push_back(std::make_unique<KyViewport>(*handle_, rect, type, GetCamera()));
  // The camera follows the viewport added last; each is allocated on its own, so the pointer holds
  // when the vector grows.
  GetCamera().SetViewport(viewports_.back().get());
}

}  // namespace KyC
