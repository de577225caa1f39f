#pragma once

#include <glm/vec4.hpp>

#include "engine/feature/model/gltf_file.h"

namespace KyC::Gltf {

// A list of numbers or vectors in a buffer. All of it is known to lie inside that buffer.
class Accessor {
 public:
  Accessor(File& file, int index);

  size_t GetCount() const { return count_; }
  // Components that an element lacks read as those of (0, 0, 0, 1).
  glm::dvec4 operator[](size_t index) const;

 private:
  using ReadComponent = double (*)(const char* bytes, bool normalized);

  std::string_view bytes_;
  size_t count_;
  size_t stride_;
  int components_;
  int componentSize_;
  bool normalized_;
  ReadComponent read_;
};

}  // namespace KyC::Gltf
