#pragma once

#include <glm/vec4.hpp>

#include <vector>

#include "engine/device/gl_objects.h"

namespace KyC {

// A list of vectors on the GPU, which a shader reads with texelFetch: a texture of floats, filled row by row.
class KyVectorTable {
 public:
  KyVectorTable() = default;
  KyVectorTable(KyGlContext& context, std::vector<glm::vec4> vectors);

  void Bind(int unit) const;

 private:
  KyGlObject texture_;
};

}  // namespace KyC
