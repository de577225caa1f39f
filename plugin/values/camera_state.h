#pragma once

#include "engine/common/camera_state.h"
#include "plugin/binding/marshal_objects.h"

class KyACameraStateAPI : public Wrapper<KyACameraStateAPI, KyC::KyCameraState> {
 public:
  using Wrapper::Wrapper;
  static void Declare(Names& names);
};

template <>
struct FB::Marshal<KyC::KyCameraState> : MarshalCopy<KyACameraStateAPI> {};
template <>
struct FB::Marshal<KyC::KyCameraState*> : MarshalPointer<KyACameraStateAPI> {};
