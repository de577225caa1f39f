#pragma once

#include "engine/feature/field.h"
#include "plugin/binding/marshal_objects.h"

// The description of a column. Changing it changes no dataset.
class KyAFieldDefnAPI : public ValueWrapper<KyAFieldDefnAPI, KyC::KyFieldAttr> {
 public:
  using ValueWrapper::ValueWrapper;
  static void Declare(Names& names);
};

template <>
struct FB::Marshal<KyC::KyFieldAttr> : MarshalCopy<KyAFieldDefnAPI> {};
