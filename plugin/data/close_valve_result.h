#pragma once

#include <vector>

#include "plugin/values/int_array.h"

// What shutting valves takes out: the nodes between them, and the valves.
struct KyCloseValveResult {
  std::vector<int> nodes;
  std::vector<int> valves;
};

// Holds a copy of the two lists, which scripts can only read.
class KyACloseValveAnalysisResultAPI
    : public ValueWrapper<KyACloseValveAnalysisResultAPI, KyCloseValveResult> {
 public:
  using ValueWrapper::ValueWrapper;
  static void Declare(Names& names);
};

template <>
struct FB::Marshal<KyCloseValveResult> : MarshalCopy<KyACloseValveAnalysisResultAPI> {};
