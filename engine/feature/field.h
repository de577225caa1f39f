#pragma once

#include <cstdint>
#include <string>
#include <variant>

#include "engine/common/ky_string.h"

namespace KyC {

// The description of a column.
struct KyFieldAttr {
  std::string name;
  int width = 0;
  int type = 0;
};

// A value that is a list or an object, kept as its JSON text.
struct KyJsonText {
  std::string text;
};

// One attribute of a feature.
struct KyField {
  KyString name;
  std::variant<std::monostate, bool, std::int64_t, double, std::string, KyJsonText> value;
};

}  // namespace KyC
