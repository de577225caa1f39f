#pragma once

#include <vector>

#include "plugin/binding/marshal_objects.h"

// A list of ids, which scripts pass from one analysis to the next. They can read only its length.
class KyAIntArrayAPI : public ValueWrapper<KyAIntArrayAPI, std::vector<int>> {
 public:
  using ValueWrapper::ValueWrapper;
  static void Declare(Names& names);
};

template <>
struct FB::Marshal<std::vector<int>> : MarshalCopy<KyAIntArrayAPI> {};
