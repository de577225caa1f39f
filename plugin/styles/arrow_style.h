#pragma once

#include "engine/feature/styles/arrow_style.h"
#include "plugin/binding/marshal_objects.h"

class KyAArrowStyleAPI : public Wrapper<KyAArrowStyleAPI, KyC::KyArrowStyle> {
 public:
  using Wrapper::Wrapper;
  static void Declare(Names& names);
};

template <>
struct FB::Marshal<KyC::KyArrowStyle*> : MarshalPointer<KyAArrowStyleAPI> {};
