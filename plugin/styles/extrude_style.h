#pragma once

#include "engine/feature/styles/extrude_style.h"
#include "plugin/binding/marshal_objects.h"

class KyAExtrudeStyleAPI : public Wrapper<KyAExtrudeStyleAPI, KyC::KyExtrudeStyle> {
 public:
  using Wrapper::Wrapper;
  static void Declare(Names& names);
};

template <>
struct FB::Marshal<KyC::KyExtrudeStyle*> : MarshalPointer<KyAExtrudeStyleAPI> {};
