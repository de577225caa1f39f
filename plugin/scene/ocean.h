#pragma once

#include "engine/render/weather/ocean_renderer.h"
#include "plugin/binding/marshal_objects.h"

// Borrows the scene's ocean, with its ship wakes and rotor washes.
class KyAOcean : public Wrapper<KyAOcean, KyC::KyOceanRenderer> {
 public:
  using Wrapper::Wrapper;
  static void Declare(Names& names);
};

template <>
struct FB::Marshal<KyC::KyOceanRenderer*> : MarshalMember<KyAOcean> {};
