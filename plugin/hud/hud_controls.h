/*
 * Declares a wrapper for each of three engine controls, all building on KyAHudControlAPI, whose
 * script names they extend through their own Declare.
 */
#pragma once

// The kinds of control that scripts make.

#include "engine/render/hud/hud_button.h"
#include "engine/render/hud/hud_panel.h"
#include "engine/render/hud/hud_slider_bar.h"
#include "plugin/hud/hud_control.h"

class KyAHudButtonAPI : public Wrapper<KyAHudButtonAPI, KyC::KyHudButton, KyAHudControlAPI> {
 public:
  using Wrapper::Wrapper;
  static void Declare(Names& names);
};

class KyAHudPanelAPI : public Wrapper<KyAHudPanelAPI, KyC::KyHudPanel, KyAHudControlAPI> {
 public:
  using Wrapper::Wrapper;
  static void Declare(Names& names);
};

class KyAHudSliderBarAPI : public Wrapper<KyAHudSliderBarAPI, KyC::KyHudSliderBar, KyAHudControlAPI> {
 public:
  using Wrapper::Wrapper;
  static void Declare(Names& names);
};

// No wrapping function is named, unlike for KyHudWidget*: the static type already tells that the
// wrapper is KyAHudButtonAPI.
template <>
struct FB::Marshal<KyC::KyHudButton*> : MarshalPointer<KyAHudButtonAPI> {};
