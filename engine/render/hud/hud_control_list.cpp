#include "engine/render/hud/hud_control_list.h"

#include <algorithm>

namespace KyC {

void KyHudControlList::Add(KyRef<KyHudControl> control, bool onTop) {
  control->SetOwner(this);
  controls_.insert(onTop ? controls_.end() : controls_.begin(), std::move(control));
  Changed();
}

bool KyHudControlList::OnMouseDown(const KyRenderArgs& args, const KyPoint2i& pixel) {
  OnMouseUp(args, pixel);  // in case the last release went astray
  pressed_ = ControlAt(args, pixel);
  Hover(pressed_.Get());
  if (pressed_) pressed_->OnMouseDown(args, pixel);
  return static_cast<bool>(pressed_);
}

bool KyHudControlList::OnMouseUp(const KyRenderArgs& args, const KyPoint2i& pixel) {
  const KyHandle<KyHudControl> released = std::exchange(pressed_, {});
  if (released) released->OnMouseUp(args, pixel);
  return static_cast<bool>(released);
}

bool KyHudControlList::OnMouseMove(const KyRenderArgs& args, const KyPoint2i& pixel) {
  Hover(pressed_ ? pressed_.Get() : ControlAt(args, pixel));
  if (hovered_) hovered_->OnMouseMove(args, pixel);
  return static_cast<bool>(hovered_);
}

void KyHudControlList::OnMouseLeave() {
  if (!pressed_) Hover(nullptr);
}

void KyHudControlList::Draw(KyRenderArgs& args) {
  for (const KyRef<KyHudControl>& control : controls_) control->Render(args);
}

KyHudControl* KyHudControlList::ControlAt(const KyRenderArgs& args, const KyPoint2i& pixel) const {
  const auto found = std::find_if(controls_.rbegin(), controls_.rend(), [&](const auto& control) {
    return control->IsVisible() && control->Contains(args, pixel);
  });
  return found == controls_.rend() ? nullptr : found->get();
}

void KyHudControlList::Hover(KyHudControl* control) {
  if (hovered_ && hovered_.Get() != control) hovered_->OnMouseOut();
  hovered_ = control;
}

}  // namespace KyC
