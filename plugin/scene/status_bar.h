#pragma once

#include "engine/render/weather/status_bar.h"
#include "plugin/binding/marshal_objects.h"

// Borrows the scene's status bar.
class KyAStatusBar : public Wrapper<KyAStatusBar, KyC::KyStatusBar> {
 public:
  using Wrapper::Wrapper;
  static void Declare(Names& names);
};

template <>
struct FB::Marshal<KyC::KyStatusBar*> : MarshalMember<KyAStatusBar> {};
