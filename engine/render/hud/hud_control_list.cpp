/*
 * Keeps the controls in drawing order and routes each mouse event to one of them. Painting runs
 * from the front of the vector to its back, and hit testing the other way, so the topmost visible
 * control gets the mouse. A press holds the control in pressed_, and until the release moves go
 * there instead of to what is under the pointer. The mouse handlers arrange the controls before
 * they test or pass on a place, because a control's box may depend on the window and its contents.
 */
#include "engine/render/hud/hud_control_list.h"

#include <algorithm>

#include "engine/render/render_args.h"

namespace KyC {

void KyHudControlList::Add(KyRef<KyHudControl> control, bool onTop) {
  // Before SetOwner, as Release clears the owner. For a control already in this list, this makes
  // Add a move to the top or bottom.
  TakeOut(*control);
  control->SetOwner(this);
  controls_.insert(onTop ? controls_.end() : controls_.begin(), std::move(control));
  Changed();
}

void KyHudControlList::Release(KyHudControl& control) {
  std::erase_if(controls_, [&](const KyRef<KyHudControl>& each) { return each.get() == &control; });
  control.SetOwner(nullptr);
  Changed();
}

KyHudControl* KyHudControlList::GetByName(const KyString& name) const {
  return Find([&](const KyHudControl& control) { return control.GetName() == name; });
}

KyHudControl* KyHudControlList::GetByType(KyHudControl::Type type) const {
  return Find([&](const KyHudControl& control) { return control.GetType() == type; });
}

void KyHudControlList::Update(double seconds) {
  for (const KyRef<KyHudControl>& control : controls_) control->Update(seconds);
}

bool KyHudControlList::OnMouseDown(KyRenderArgs& args, const KyPoint2i& pixel) {
  OnMouseUp(args, pixel);  // in case the last release went astray
  Arrange(args);
  KyHudControl* control = ControlAt(args, pixel);
  // Before the press, so that listeners hear of the pointer's entry ahead of the button.
  Hover(args, control);
  pressed_ = control;
  if (!control) return false;
  control->OnMouseDown(args, pixel);
  args.GetHudEvents().mouseDown(control);
  return true;
}

bool KyHudControlList::OnMouseUp(KyRenderArgs& args, const KyPoint2i& pixel) {
  // Cleared first, so the press is over by the time the control and the listeners hear of it. What
  // is hovered stays as it was until the next move.
  KyHudControl* released = std::exchange(pressed_, {}).Get();
  if (!released) return false;
  Arrange(args);
  released->OnMouseUp(args, pixel);
  args.GetHudEvents().mouseUp(released);
  return true;
}

bool KyHudControlList::OnMouseMove(KyRenderArgs& args, const KyPoint2i& pixel) {
  Arrange(args);
  Hover(args, pressed_ ? pressed_.Get() : ControlAt(args, pixel));
  KyHudControl* control = hovered_.Get();
  // A repeated move at the same pixel still goes to the control, which may have shifted under the
  // pointer, but listeners are not told. After OnMouseLeave, lastMove_ is empty and the next move
  // counts.
  const bool moved = std::exchange(lastMove_, pixel) != pixel;
  if (!control) return false;
  control->OnMouseMove(args, pixel);
  if (moved) args.GetHudEvents().mouseMove(control);
  return true;
}

void KyHudControlList::OnMouseDoubleClick(const KyRenderArgs& args) {
  if (pressed_) args.GetHudEvents().mouseDbClick(pressed_.Get());
}

void KyHudControlList::OnMouseLeave(const KyRenderArgs& args) {
  lastMove_.reset();
  // During a press the control stays hovered, since the drag goes on outside the window.
  if (!pressed_) Hover(args, nullptr);
}

void KyHudControlList::Draw(KyRenderArgs& args) {
  Arrange(args);
  for (const KyRef<KyHudControl>& control : controls_) control->Render(args);
}

void KyHudControlList::Arrange(KyRenderArgs& args) {
  const KyPixelBox window{{0, 0}, glm::vec2(args.GetCamera().GetView().size)};
  for (const KyRef<KyHudControl>& control : controls_) control->Arrange(args, window);
}

KyHudControl* KyHudControlList::ControlAt(const KyRenderArgs& args, const KyPoint2i& pixel) const {
  // Uses the controls' places as last arranged; it does not arrange them itself.
  const auto found = std::find_if(controls_.rbegin(), controls_.rend(), [&](const auto& control) {
    return control->IsVisible() && control->Contains(args, pixel);
  });
  return found == controls_.rend() ? nullptr : found->get();
}

void KyHudControlList::Hover(const KyRenderArgs& args, KyHudControl* control) {
  KyHudControl* left = hovered_.Get();
  if (left == control) return;
  // Set before the calls below, so that whatever they ask sees the new state. Listeners hear
  // mouseOut before mouseInto.
  hovered_ = control;
  if (left) {
    left->OnMouseOut();
    args.GetHudEvents().mouseOut(left);
  }
  if (control) args.GetHudEvents().mouseInto(control);
}

// Searches from the bottom up, so of two matches the lower one wins, unlike in ControlAt.
KyHudControl* KyHudControlList::Find(const std::function<bool(const KyHudControl&)>& isIt) const {
  const auto found =
      std::find_if(controls_.begin(), controls_.end(), [&](const auto& control) { return isIt(*control); });
  return found == controls_.end() ? nullptr : found->get();
}

}  // namespace KyC
