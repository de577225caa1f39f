#pragma once

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/common/color.h"
#include "engine/common/ky_string.h"
#include "engine/common/points.h"

namespace KyC {

// Named values in one JSON object. Reading a value that is missing or of another kind leaves the target as it
// was, so files from other versions load as far as they make sense.
class KyStream {
 public:
  explicit KyStream(nlohmann::json& object) : object_(object) {}

  // For the types that stream.cpp lists.
  template <class T>
  void Write(const char* name, const T& value);
  template <class T>
  void Read(const char* name, T& value) const;

  // Nested objects. A null stands for a part that was removed.
  KyStream WriteObject(const char* name);
  void WriteNull(const char* name);
  std::optional<KyStream> ReadObject(const char* name) const;
  bool IsNull(const char* name) const;

 private:
  nlohmann::json& object_;
};

}  // namespace KyC
