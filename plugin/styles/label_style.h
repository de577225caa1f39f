#pragma once

#include "engine/feature/styles/label_style.h"
#include "plugin/binding/marshal_objects.h"

class KyALabelStyleAPI : public Wrapper<KyALabelStyleAPI, KyC::KyLabelStyle> {
 public:
  using Wrapper::Wrapper;
  static void Declare(Names& names);
};

template <>
struct FB::Marshal<KyC::KyLabelStyle*> : MarshalPointer<KyALabelStyleAPI> {};
