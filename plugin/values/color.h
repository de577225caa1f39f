#pragma once

#include "engine/common/color.h"
#include "plugin/binding/marshal_objects.h"

// Scripts see the components on a scale of 0 to 255.
class KyAColorRGBAAPI : public ValueWrapper<KyAColorRGBAAPI, KyC::KyColor3> {
 public:
  using ValueWrapper::ValueWrapper;
  static void Declare(Names& names);
};

template <>
struct FB::Marshal<KyC::KyColor3> : MarshalCopy<KyAColorRGBAAPI> {};
