/*
 * Packs a list of vectors into a float texture, row by row, for shaders to look up by texel.
 */
#include "engine/device/vector_table.h"

#include <algorithm>

#include "platform/gl.h"

namespace KyC {

KyVectorTable::KyVectorTable(KyGlContext& context, std::vector<glm::vec4> vectors)
    : texture_(context, KyGlKind::kTexture) {
  constexpr size_t kMaxWidth = 2048;  // what every device can do
  // 5000 vectors give a width of 2048 and a height of 3, padded to 6144. The lower bound of 1
  // keeps an empty list from dividing by zero below.
  const size_t width = std::clamp<size_t>(vectors.size(), 1, kMaxWidth);
  const size_t height = (vectors.size() + width - 1) / width;
  vectors.resize(width * height);
  Bind(0);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA32F, static_cast<GLsizei>(width), static_cast<GLsizei>(height), 0,
               GL_RGBA, GL_FLOAT, vectors.data());
  // GL ES 3 cannot filter 32-bit floats by itself, and the default filter would want mip-maps.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
}

void KyVectorTable::Bind(int unit) const {
  glActiveTexture(GL_TEXTURE0 + unit);
  glBindTexture(GL_TEXTURE_2D, texture_.GetName());
}

}  // namespace KyC
