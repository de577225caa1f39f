/*
 * Uploads vertices and optional indices into buffers and records their layout in a vertex array,
 * which is all that a later draw has to bind. The constructor keeps the count of indices, or of
 * vertices when there are no indices, for Draw. DrawInstanced takes its own count and needs a mesh
 * that has indices.
 */
#include "engine/device/mesh.h"

#include "platform/gl.h"

namespace KyC {
namespace {

// Indexed by KyMesh::Primitive, so both must keep the same order.
constexpr GLenum kModes[] = {GL_TRIANGLES, GL_TRIANGLE_STRIP, GL_POINTS, GL_LINES};

// Leaves the new buffer bound to `target`, which the constructor relies on. Several blocks are
// laid end to end: blocks of 24 and 36 bytes get a buffer of 60, at offsets 0 and 24.
KyGlObject Upload(KyGlContext& context, GLenum target, std::span<const std::span<const std::byte>> blocks) {
  KyGlObject buffer(context, KyGlKind::kBuffer);
  glBindBuffer(target, buffer.GetName());
  if (blocks.size() == 1) {
    glBufferData(target, static_cast<GLsizeiptr>(blocks[0].size()), blocks[0].data(), GL_STATIC_DRAW);
    return buffer;
  }
  size_t size = 0;
  for (const std::span<const std::byte> block : blocks) size += block.size();
  glBufferData(target, static_cast<GLsizeiptr>(size), nullptr, GL_STATIC_DRAW);
  size_t offset = 0;
  for (const std::span<const std::byte> block : blocks) {
    glBufferSubData(target, static_cast<GLintptr>(offset), static_cast<GLsizeiptr>(block.size()),
                    block.data());
    offset += block.size();
  }
  return buffer;
}

void Describe(std::span<const KyAttribute> attributes, size_t stride) {
  // GL type and bytes per component, in the order of KyAttribute::Type.
  constexpr std::pair<GLenum, size_t> kFormats[] = {{GL_FLOAT, 4}, {GL_UNSIGNED_BYTE, 1}, {GL_SHORT, 2}};
  size_t offset = 0;
  GLuint location = 0;
  for (const auto& [components, type] : attributes) {
    const auto [format, bytes] = kFormats[type];
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location++, components, format, type == KyAttribute::kUnitByte,
                          static_cast<GLsizei>(stride), reinterpret_cast<const void*>(offset));
    // Three floats followed by four unit bytes start at offsets 0 and 12, and fill a stride of 16.
    offset += components * bytes;
  }
}

}  // namespace

KyMesh::KyMesh(KyGlContext& context, Primitive primitive, std::span<const Bytes> vertices, size_t stride,
               std::span<const KyAttribute> attributes, std::span<const std::uint32_t> indices)
    : vertexArray_(context, KyGlKind::kVertexArray), primitive_(primitive) {
  size_t vertexCount = 0;
  for (const Bytes block : vertices) vertexCount += block.size() / stride;
  count_ = static_cast<int>(indices.empty() ? vertexCount : indices.size());
  // Must be bound first: the vertex array records the attribute pointers, with the array buffer
  // bound at that time, and the element buffer binding.
  glBindVertexArray(vertexArray_.GetName());
  vertices_ = Upload(context, GL_ARRAY_BUFFER, vertices);
  Describe(attributes, stride);
  if (!indices.empty()) {
    const Bytes indexBytes = std::as_bytes(indices);
    indices_ = Upload(context, GL_ELEMENT_ARRAY_BUFFER, std::span(&indexBytes, 1));
  }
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
