#pragma once

#include "engine/feature/label.h"
#include "plugin/binding/marshal_objects.h"

class KyALabelAPI : public Wrapper<KyALabelAPI, KyC::KyLabel> {
 public:
  using Wrapper::Wrapper;
  static void Declare(Names& names);
};

template <>
struct FB::Marshal<KyC::KyLabel*> : MarshalPointer<KyALabelAPI> {};
