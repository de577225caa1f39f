#pragma once

#include "engine/common/points.h"
#include "plugin/binding/marshal_objects.h"

class KyAPoint3dAPI : public ValueWrapper<KyAPoint3dAPI, KyC::KyPoint3d> {
 public:
  using ValueWrapper::ValueWrapper;
  static void Declare(Names& names);
};

template <>
struct FB::Marshal<KyC::KyPoint3d> : MarshalCopy<KyAPoint3dAPI> {};
