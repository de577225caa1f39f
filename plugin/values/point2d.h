#pragma once

#include "engine/common/points.h"
#include "plugin/binding/wrapper.h"

class KyAPoint2dAPI : public ValueWrapper<KyAPoint2dAPI, KyC::KyPoint2d> {
 public:
  using ValueWrapper::ValueWrapper;
  static void Declare(Names& names);
};

template <>
struct FB::Marshal<KyC::KyPoint2d> : MarshalCopy<KyAPoint2dAPI> {};
