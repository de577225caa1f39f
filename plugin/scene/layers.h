#pragma once

#include "engine/render/layers/layers.h"
#include "plugin/binding/marshal_objects.h"

// Borrows the scene's collection of layers.
class KyALayersAPI : public Wrapper<KyALayersAPI, KyC::KyLayers> {
 public:
  using Wrapper::Wrapper;
  static void Declare(Names& names);
};

template <>
struct FB::Marshal<KyC::KyLayers*> : MarshalPointer<KyALayersAPI> {};
