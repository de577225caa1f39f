#include "plugin/values/int_array.h"

#include <algorithm>

#include "framework/errors.h"

namespace {

using Values = std::vector<int>;

// One number from a script must not be able to claim all memory.
constexpr int kMaxCount = 1 << 24;

int GetCount(Values& values) { return static_cast<int>(values.size()); }

void SetCount(Values& values, int count) {
  if (count < 0 || count > kMaxCount) {
    throw FB::invalid_arguments("Count must be from 0 to " + std::to_string(kMaxCount));
  }
  values.resize(count);
}

bool Remove(Values& values, int index) {
  if (index < 0 || index >= GetCount(values)) return false;
  values.erase(values.begin() + index);
  return true;
}

int Add(Values& values, int value) {
  values.push_back(value);
  return GetCount(values) - 1;
}

bool InsertAt(Values& values, int index, int value) {
  values.insert(values.begin() + std::clamp(index, 0, GetCount(values)), value);
  return true;
}

}  // namespace

void KyAIntArrayAPI::Declare(Names& names) {
  names.Method("RemoveAll", [](Values& values) { values.clear(); })
      .Method("Remove", &Remove)
      .Method("Add", &Add)
      .Method("InsertAt", &InsertAt)
      .Property("Count", &GetCount, &SetCount);
}
