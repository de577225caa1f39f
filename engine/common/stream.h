#pragma once

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "engine/common/color.h"
#include "engine/common/ky_string.h"
#include "engine/common/points.h"

namespace KyC {

// Objects keep their members in order, and find one by going through them all.
using KyJson = nlohmann::ordered_json;

// Named values in one JSON object. Reading a value that is missing or of another kind leaves the target as it
// was, so files from other versions load as far as they make sense.
class KyStream {
 public:
  explicit KyStream(KyJson& object) : object_(object) {}

  // For the types that stream.cpp lists.
  template <class T>
  void Write(const char* name, const T& value);
  template <class T>
  void Read(const char* name, T& value) const;

  // Nested objects. A null stands for a part that was removed.
  using Saver = std::function<void(KyStream&)>;
  // The object that `save` writes into its stream.
  static KyJson MakeObject(const Saver& save);
  // Writes nothing if `saveDefault` is given and makes the same object.
  void WriteObject(const char* name, const Saver& save, const Saver& saveDefault);
  void WriteNull(const char* name);
  std::optional<KyStream> ReadObject(const char* name) const;
  bool IsNull(const char* name) const;

  // A list of nested objects, in order. Whatever in the list is not an object is passed over.
  void WriteObjects(const char* name, const std::vector<Saver>& saves);
  std::optional<std::vector<KyStream>> ReadObjects(const char* name) const;

 private:
  KyJson& object_;
};

}  // namespace KyC
