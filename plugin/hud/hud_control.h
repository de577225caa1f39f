#pragma once

#include "engine/render/hud/hud_widget.h"
#include "plugin/binding/marshal_objects.h"

// What every control of the head-up display has. Scripts are handed the wrappers of its kinds.
class KyAHudControlAPI : public Wrapper<KyAHudControlAPI, KyC::KyHudWidget> {
 public:
  using Wrapper::Wrapper;
  static void Declare(Names& names);
};

// A new wrapper of the control's own kind, which holds a reference on it.
FB::JSAPIPtr WrapHudControl(const FB::BrowserHostPtr& host, Holder<KyC::KyHudWidget> control);

template <>
struct FB::Marshal<KyC::KyHudWidget*> : MarshalPointer<KyAHudControlAPI, &WrapHudControl> {};

// Any control, such as the one that the mouse acted on: null for a kind that scripts are never handed.
template <>
struct FB::Marshal<KyC::KyHudControl*> {
  static constexpr ScriptType kType = Marshal<KyC::KyHudWidget*>::kType;
  static variant Write(KyC::KyHudControl* control, const BrowserHostPtr& host) {
    return Marshal<KyC::KyHudWidget*>::Write(dynamic_cast<KyC::KyHudWidget*>(control), host);
  }
};
