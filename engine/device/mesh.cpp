#include "engine/device/mesh.h"

#include "platform/gl.h"

namespace KyC {
namespace {

constexpr GLenum kModes[] = {GL_TRIANGLES, GL_TRIANGLE_STRIP, GL_POINTS, GL_LINES};

KyGlObject Upload(KyGlContext& context, GLenum target, std::span<const std::byte> bytes) {
  KyGlObject buffer(context, KyGlKind::kBuffer);
  glBindBuffer(target, buffer.GetName());
  glBufferData(target, static_cast<GLsizeiptr>(bytes.size()), bytes.data(), GL_STATIC_DRAW);
  return buffer;
}

void Describe(std::span<const KyAttribute> attributes, size_t stride) {
  constexpr std::pair<GLenum, size_t> kFormats[] = {{GL_FLOAT, 4}, {GL_UNSIGNED_BYTE, 1}, {GL_SHORT, 2}};
  size_t offset = 0;
  GLuint location = 0;
  for (const auto& [components, type] : attributes) {
    const auto [format, bytes] = kFormats[type];
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location++, components, format, type == KyAttribute::kUnitByte,
                          static_cast<GLsizei>(stride), reinterpret_cast<const void*>(offset));
    offset += components * bytes;
  }
}

}  // namespace

KyMesh::KyMesh(KyGlContext& context, Primitive primitive, std::span<const std::byte> vertices, size_t stride,
               std::span<const KyAttribute> attributes, std::span<const std::uint32_t> indices)
    : vertexArray_(context, KyGlKind::kVertexArray),
      primitive_(primitive),
      count_(static_cast<int>(indices.empty() ? vertices.size() / stride : indices.size())) {
  glBindVertexArray(vertexArray_.GetName());
  vertices_ = Upload(context, GL_ARRAY_BUFFER, vertices);
  Describe(attributes, stride);
  if (!indices.empty()) indices_ = Upload(context, GL_ELEMENT_ARRAY_BUFFER, std::as_bytes(indices));
}

void KyMesh::Draw() const {
  const GLenum mode = kModes[static_cast<int>(primitive_)];
  glBindVertexArray(vertexArray_.GetName());
  if (indices_.IsValid()) {
    glDrawElements(mode, count_, GL_UNSIGNED_INT, nullptr);
  } else {
    glDrawArrays(mode, 0, count_);
  }
}

void KyMesh::DrawInstanced(int indexCount, int instances) const {
  glBindVertexArray(vertexArray_.GetName());
  glDrawElementsInstanced(kModes[static_cast<int>(primitive_)], indexCount, GL_UNSIGNED_INT, nullptr,
                          instances);
}

}  // namespace KyC
