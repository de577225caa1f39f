/*
 * Turns one glTF primitive into a part the engine can draw. ReadPrimitive takes the material, then
 * the vertices, then the indices, which are checked against the number of vertices and rearranged
 * into a plain list of triangles. Without normals in the file, the finished list is shaded flat.
 * Damaged input throws through Require or At, so a caller gets a whole part, an empty one or an
 * exception.
 */
#include "engine/feature/model/gltf_primitive.h"

#include <glm/gtc/color_space.hpp>
#include <glm/gtc/matrix_inverse.hpp>
#include <glm/gtc/type_ptr.hpp>

#include <numeric>

#include "engine/feature/model/gltf_accessor.h"
#include "platform/saturate.h"

namespace KyC::Gltf {
namespace {

constexpr double kMaxReach = 1e9;  // metres from the model's origin

using Indices = std::vector<std::uint32_t>;

std::optional<Accessor> FindAttribute(File& file, const tinygltf::Primitive& primitive,
                                      const std::string& name) {
  const auto found = primitive.attributes.find(name);
  return found == primitive.attributes.end() ? std::nullopt : std::optional(Accessor(file, found->second));
}

const tinygltf::Material& MaterialOf(const File& file, const tinygltf::Primitive& primitive) {
  // It is static so that the reference outlives the call; the other branch refers into the file's
  // own description.
  static const tinygltf::Material plain;
  return primitive.material < 0 ? plain : At(file->materials, primitive.material);
}

KyModelMaterial ReadMaterial(File& file, const tinygltf::Material& given) {
  KyModelMaterial material;
  material.blended = given.alphaMode == "BLEND";
  // Without MASK the cutoff stays 0, so nothing is left out for its opacity.
  if (given.alphaMode == "MASK") material.alphaCutoff = static_cast<float>(given.alphaCutoff);
  material.doubleSided = given.doubleSided;

  const int textureIndex = given.pbrMetallicRoughness.baseColorTexture.index;
  if (textureIndex < 0) return material;
  const tinygltf::Texture& texture = At(file->textures, textureIndex);
  // An image that cannot be read gives null, so the model is still drawn, without that texture.
  if (texture.source >= 0) material.texture = file.GetImage(texture.source);
  if (texture.sampler >= 0) {
    const tinygltf::Sampler& sampler = At(file->samplers, texture.sampler);
    // Any wrap but clamp to edge counts as repeating, mirrored repeat included.
    material.repeatsAcross = sampler.wrapS != TINYGLTF_TEXTURE_WRAP_CLAMP_TO_EDGE;
    material.repeatsDown = sampler.wrapT != TINYGLTF_TEXTURE_WRAP_CLAMP_TO_EDGE;
  }
  return material;
}

// glTF gives colours as amounts of light, and the engine draws with those of a screen.
glm::u8vec4 ToScreenColor(const glm::dvec4& light) {
  // The conversion leaves alpha as it is, since opacity is no amount of light. Adding 0.5 rounds
  // to the nearest step: light of 0.5 becomes 0.735 and then 188, while an alpha of 0.5 becomes
  // 128.
  const glm::dvec4 color = glm::convertLinearToSRGB(light) * 255.0 + 0.5;
  const auto byte = Platform::Saturate<std::uint8_t>;
  return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

std::vector<KyModelVertex> ReadVertices(File& file, const tinygltf::Primitive& primitive,
                                        const glm::dmat4& transform) {
  const tinygltf::PbrMetallicRoughness& look = MaterialOf(file, primitive).pbrMetallicRoughness;
  // make_vec4 reads four numbers from a bare pointer, so the size must be checked first.
  Require(look.baseColorFactor.size() == 4, "a colour is damaged");
  const glm::dvec4 baseColor = glm::make_vec4(look.baseColorFactor.data());
  const glm::u8vec4 plainColor = ToScreenColor(baseColor);
  // Under uneven scaling a normal must shrink where the surface stretches, or it would lean. With
  // x doubled, the normal (1, 1, 0) becomes (0.5, 1, 0), still upright on the edge (1, -1, 0) that
  // is now (2, -1, 0).
  const glm::dmat3 normalTransform = glm::inverseTranspose(glm::dmat3(transform));

  // The dereference relies on ReadPrimitive having turned away primitives without positions.
  const Accessor positions = *FindAttribute(file, primitive, "POSITION");
  const auto normals = FindAttribute(file, primitive, "NORMAL");
  const auto colors = FindAttribute(file, primitive, "COLOR_0");
  const auto texCoords =
      FindAttribute(file, primitive, "TEXCOORD_" + std::to_string(look.baseColorTexture.texCoord));

  std::vector<KyModelVertex> vertices(positions.GetCount());
  for (size_t i = 0; i < vertices.size(); ++i) {
    const KyVec3d position = transform * glm::dvec4(KyVec3d(positions[i]), 1);
    // Written as "less than" so that a NaN fails as well as an infinite position.
    Require(glm::length(position) < kMaxReach, "a vertex is absurdly far out");
    vertices[i].position = position;
    if (normals) vertices[i].normal = glm::normalize(normalTransform * KyVec3d((*normals)[i]));
    if (texCoords) vertices[i].texCoord = KyVec2d((*texCoords)[i]);
    // The colours are multiplied as light, before the conversion, because the values of a screen
    // are not in proportion to it.
    vertices[i].color = colors ? ToScreenColor(baseColor * (*colors)[i]) : plainColor;
  }
  return vertices;
}

Indices ReadIndices(File& file, const tinygltf::Primitive& primitive, size_t vertexCount) {
  if (primitive.indices < 0) {
    // Without indices the vertices are used in their own order, as 0, 1, 2 and so on.
    Indices inOrder(vertexCount);
    std::iota(inOrder.begin(), inOrder.end(), 0);
    return inOrder;
  }
  const Accessor given(file, primitive.indices);
  Indices indices(given.GetCount());
  for (size_t i = 0; i < indices.size(); ++i) {
    indices[i] = Platform::Saturate<std::uint32_t>(given[i].x);
    // Later steps look vertices up by these indices without a check, so an index equal to the
    // count must fail here too.
    Require(indices[i] < vertexCount, "an index names no vertex");
  }
  return indices;
}

// Here `last` is the place of a triangle's final corner. A strip or fan moves on by one index, a
// list by three, and an incomplete triangle at the end is dropped. The strip 0 1 2 3 gives (0, 1,
// 2) and (1, 3, 2); the fan gives (0, 1, 2) and (0, 2, 3).
Indices ToTriangleList(const Indices& indices, int mode, bool mirrored) {
  Indices list;
  for (size_t last = 2; last < indices.size(); last += mode == TINYGLTF_MODE_TRIANGLES ? 3 : 1) {
    const size_t first = mode == TINYGLTF_MODE_TRIANGLE_FAN ? 0 : last - 2;
    // Odd triangles of a strip run the other way round, and so does a mirrored model. The two
    // cancel out, hence the inequality.
    const bool reversed = mirrored != (mode == TINYGLTF_MODE_TRIANGLE_STRIP && last % 2 == 1);
    list.insert(list.end(), {indices[first], indices[last - !reversed], indices[last - reversed]});
  }
  return list;
}

// Gives each triangle corners of its own, with the normal of its plane.
void ShadeFlat(KyModelPart& part) {
  std::vector<KyModelVertex> corners;
  for (const std::uint32_t index : part.indices) corners.push_back(part.vertices[index]);
  for (size_t i = 0; i < corners.size(); i += 3) {
    // The cross product points to the side from which the corners run anticlockwise, so the order
    // must have been settled by ToTriangleList before.
    const KyVec3d along = corners[i + 1].position - corners[i].position;
    const KyVec3d across = corners[i + 2].position - corners[i].position;
    corners[i].normal = corners[i + 1].normal = corners[i + 2].normal =
        glm::normalize(glm::cross(along, across));
  }
  part.vertices = std::move(corners);
  // There is now one vertex for each index, so the list keeps its length and just counts up.
  std::iota(part.indices.begin(), part.indices.end(), 0);
}

}  // namespace

KyModelPart ReadPrimitive(File& file, const tinygltf::Primitive& primitive, const glm::dmat4& transform) {
  // The modes for lists, strips and fans are consecutive numbers, so a range covers the three.
  const bool hasTriangles =
      primitive.mode >= TINYGLTF_MODE_TRIANGLES && primitive.mode <= TINYGLTF_MODE_TRIANGLE_FAN;
  if (!hasTriangles || !primitive.attributes.contains("POSITION")) return {};

  KyModelPart part;
  part.material = ReadMaterial(file, MaterialOf(file, primitive));
  part.vertices = ReadVertices(file, primitive, transform);
  // A negative determinant means that the transform mirrors, as a scale of (-1, 1, 1) does. That
  // would turn the fronts of the triangles into backs unless their corners were reversed.
  part.indices = ToTriangleList(ReadIndices(file, primitive, part.vertices.size()), primitive.mode,
                                glm::determinant(transform) < 0);
  if (!primitive.attributes.contains("NORMAL")) ShadeFlat(part);
  return part;
}

}  // namespace KyC::Gltf
