#pragma once

#include "engine/common/rect2d.h"
#include "plugin/binding/marshal_objects.h"

class KyARect2dAPI : public ValueWrapper<KyARect2dAPI, KyC::KyRect2d> {
 public:
  using ValueWrapper::ValueWrapper;
  static void Declare(Names& names);
};

template <>
struct FB::Marshal<KyC::KyRect2d> : MarshalCopy<KyARect2dAPI> {};
