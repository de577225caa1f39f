#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/device/gl_objects.h"

namespace KyC {

// One input of a vertex shader. Its place in the vertex's list is its `layout(location)`.
struct KyAttribute {
  enum Type { kFloat, kUnitByte, kShort };  // a unit byte reads as 0 to 1, a short as its value

  int components = 0;
  Type type = kFloat;
};

// Vertices on the GPU. A vertex is a struct without padding that lists its members in `kAttributes`.
class KyMesh {
 public:
  enum class Primitive { kTriangles, kTriangleStrip, kPoints, kLines };

  KyMesh() = default;

  // Without indices, the vertices are drawn in order.
  template <class Vertex>
  KyMesh(KyGlContext& context, Primitive primitive, const std::vector<Vertex>& vertices,
         const std::vector<std::uint32_t>& indices = {})
      : KyMesh(context, primitive, std::as_bytes(std::span(vertices.data(), vertices.size())), sizeof(Vertex),
               Vertex::kAttributes, std::span(indices.data(), indices.size())) {}

  // From vertices that were gathered in blocks, which spares copying them into one list first.
  template <class Vertex>
  KyMesh(KyGlContext& context, Primitive primitive, const std::vector<std::vector<Vertex>>& blocks,
         const std::vector<std::uint32_t>& indices)
      : KyMesh(context, primitive, BytesOf(blocks), sizeof(Vertex), Vertex::kAttributes,
               std::span(indices.data(), indices.size())) {}

  // False when new, and again after the context was lost.
  bool IsValid() const { return vertexArray_.IsValid(); }
  void Draw() const;
  // Draws its first `indexCount` indices so many times.
  void DrawInstanced(int indexCount, int instances) const;

 private:
  using Bytes = std::span<const std::byte>;

  KyMesh(KyGlContext& context, Primitive primitive, Bytes vertices, size_t stride,
         std::span<const KyAttribute> attributes, std::span<const std::uint32_t> indices)
      : KyMesh(context, primitive, std::span(&vertices, 1), stride, attributes, indices) {}
  KyMesh(KyGlContext& context, Primitive primitive, std::span<const Bytes> vertices, size_t stride,
         std::span<const KyAttribute> attributes, std::span<const std::uint32_t> indices);

  template <class Vertex>
  static std::vector<Bytes> BytesOf(const std::vector<std::vector<Vertex>>& blocks) {
    std::vector<Bytes> bytes;
    bytes.reserve(blocks.size());
    for (const std::vector<Vertex>& block : blocks) bytes.push_back(std::as_bytes(std::span(block)));
    return bytes;
  }

  KyGlObject vertexArray_;
  KyGlObject vertices_;
  KyGlObject indices_;
  Primitive primitive_ = Primitive::kTriangles;
  int count_ = 0;
};

}  // namespace KyC
