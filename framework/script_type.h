#pragma once

#include <string_view>

namespace FB {

class ClassTable;

// The declared type of an argument, a result or a property.
struct ScriptType {
  enum Kind { kNone, kBool, kShort, kLong, kFloat, kDouble, kString, kVariant, kObject };

  Kind kind = kNone;
  // The class of a kObject. A function, since classes name each other while their tables are being built.
  const ClassTable& (*table)() = nullptr;

  std::string_view Name() const;
};

}  // namespace FB
