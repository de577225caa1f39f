#pragma once

#include "engine/common/geo_bbox.h"
#include "plugin/binding/marshal_objects.h"

class KyAGeoBBoxAPI : public ValueWrapper<KyAGeoBBoxAPI, KyC::KyGeoBBox> {
 public:
  using ValueWrapper::ValueWrapper;
  static void Declare(Names& names);
};

template <>
struct FB::Marshal<KyC::KyGeoBBox> : MarshalCopy<KyAGeoBBoxAPI> {};
