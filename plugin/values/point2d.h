#pragma once

#include "engine/common/points.h"
#include "platform/saturate.h"
#include "plugin/binding/marshal_objects.h"

class KyAPoint2dAPI : public ValueWrapper<KyAPoint2dAPI, KyC::KyPoint2d> {
 public:
  using ValueWrapper::ValueWrapper;
  static void Declare(Names& names);
};

template <>
struct FB::Marshal<KyC::KyPoint2d> : MarshalCopy<KyAPoint2dAPI> {};

// A pixel crosses as a point, which is cut toward zero on the way in.
template <>
struct FB::Marshal<KyC::KyPoint2i> : Marshal<KyC::KyPoint2d> {
  static KyC::KyPoint2i Read(const variant& value) {
    const KyC::KyPoint2d& point = Marshal<KyC::KyPoint2d>::Read(value);
    return {Platform::Saturate<int>(point.x), Platform::Saturate<int>(point.y)};
  }
};
