#include "framework/script_type.h"

#include <array>

#include "framework/class_table.h"

namespace FB {

std::string_view ScriptType::Name() const {
  static constexpr std::array kNames{"none", "bool", "short", "long", "float", "double", "string", "variant"};
  return kind == kObject ? table().GetName() : kNames[kind];
}

}  // namespace FB
