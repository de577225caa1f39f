#pragma once

#include "engine/common/calendar_time.h"
#include "plugin/binding/marshal_objects.h"

// Has no names: scripts hold a time only to pass it on.
class KyATime : public ValueWrapper<KyATime, KyC::KyTime> {
 public:
  using ValueWrapper::ValueWrapper;
  static void Declare(Names&) {}
};

template <>
struct FB::Marshal<KyC::KyTime> : MarshalCopy<KyATime> {};
