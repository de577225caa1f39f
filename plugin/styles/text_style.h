#pragma once

#include "engine/feature/styles/text_style.h"
#include "plugin/binding/marshal_objects.h"

class KyATextStyleAPI : public Wrapper<KyATextStyleAPI, KyC::KyTextStyle> {
 public:
  using Wrapper::Wrapper;
  static void Declare(Names& names);
};

template <>
struct FB::Marshal<KyC::KyTextStyle*> : MarshalPointer<KyATextStyleAPI> {};
