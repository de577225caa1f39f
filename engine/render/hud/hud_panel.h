#pragma once

#include "engine/render/hud/hud_widget.h"

namespace KyC {

// A box that holds controls, with a title and a close button.
class KyHudPanel : public KyHudWidget, public KyHudContainer {
 public:
  static constexpr Type kType = kPanel;
  static constexpr int kMaxDepth = 32;  // of panels in panels
  Type GetType() const override { return kType; }

  // On top of those that it holds. A control that was elsewhere leaves that place. Refuses the panel itself,
  // a panel that holds it, and panels nested deeper than kMaxDepth.
  bool AddControl(KyRef<KyHudWidget> control);
  void Release(KyHudControl& control) override;
  // The first of that name among its own, or else inside its panels, in order.
  KyHudWidget* GetControlByName(const KyString& name) const;

  bool IsCloseButtonVisible() const { return closeButtonVisible_; }
  void SetCloseButtonVisible(bool value) { Change(closeButtonVisible_, value); }

 private:
  // The panels from this one down to the deepest inside it.
  int CountLevels() const;
  bool CanHold(const KyHudWidget& control) const;

  std::vector<KyRef<KyHudWidget>> controls_;
  bool closeButtonVisible_ = true;
};

}  // namespace KyC
