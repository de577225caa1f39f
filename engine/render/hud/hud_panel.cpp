/*
 * Keeps a tree of widgets in which panels may hold panels. AddControl checks a newcomer against
 * the chain of owners above, which keeps the tree free of loops and the recursive searches and
 * counts below bounded.
 */
#include "engine/render/hud/hud_panel.h"

#include "platform/system.h"

namespace KyC {

bool KyHudPanel::AddControl(KyRef<KyHudWidget> control) {
  // Checked before TakeOut, so a refused control stays where it was.
  if (!CanHold(*control)) return false;
  TakeOut(*control);
  control->SetOwner(this);
  controls_.push_back(std::move(control));
  Changed();
  return true;
}

void KyHudPanel::Release(KyHudControl& control) {
  std::erase_if(controls_, [&](const KyRef<KyHudWidget>& each) { return each.get() == &control; });
  control.SetOwner(nullptr);
  Changed();
}

KyHudWidget* KyHudPanel::GetControlByName(const KyString& name) const {
  for (const KyRef<KyHudWidget>& control : controls_) {
    if (control->GetName() == name) return control.get();
  }
  // A second pass, so that a control of the panel's own wins over one of the same name inside an
  // earlier panel.
  for (const KyRef<KyHudWidget>& control : controls_) {
    if (control->GetType() != kType) continue;
    if (KyHudWidget* found = static_cast<const KyHudPanel&>(*control).GetControlByName(name)) return found;
  }
  return nullptr;
}

int KyHudPanel::CountLevels() const {
  int below = 0;
  for (const KyRef<KyHudWidget>& control : controls_) {
    if (control->GetType() == kType)
      below = std::max(below, static_cast<const KyHudPanel&>(*control).CountLevels());
  }
  return 1 + below;
}

bool KyHudPanel::CanHold(const KyHudWidget& control) const {
  // Starts with the levels that the newcomer brings and adds one for each panel from here up. A
  // panel of 30 levels fits into one at the second level, 32 in all, but not at the third.
  int levels = control.GetType() == kType ? static_cast<const KyHudPanel&>(control).CountLevels() : 0;
  for (const KyHudControl* above = this; above; above = dynamic_cast<const KyHudPanel*>(above->GetOwner())) {
    if (above == &control) {
      Platform::Report("a panel cannot hold itself");
      return false;
    }
    if (++levels > kMaxDepth) {
      Platform::Report("panels are nested too deeply");
      return false;
    }
  }
  return true;
}

}  // namespace KyC
