/*
 * Builds four vertices and two triangles for each sprite, gathered in one mesh for each look. All
 * sprites have to be added before Upload, which makes the meshes and empties the arrays; Draw then
 * needs one call for each group. The four vertices of a sprite differ only in their corner, and
 * the rest is left to the shader.
 */
#include "engine/render/features/effects/particle_quads.h"

#include <glm/trigonometric.hpp>

#include "engine/render/features/world_shader.h"
#include "engine/render/shaders/particle.h"

namespace KyC {
namespace {

// Read as unit bytes, 255 becomes 1, so the corners run from 0 to 1.
constexpr glm::u8vec4 kCorners[] = {{0, 0, 0, 0}, {255, 0, 0, 0}, {255, 255, 0, 0}, {0, 255, 0, 0}};
constexpr std::uint32_t kCornerOrder[] = {0, 1, 2, 0, 2, 3};

}  // namespace

void KyParticleQuads::Group::Reserve(size_t sprites) {
  vertices_.reserve(vertices_.size() + std::size(kCorners) * sprites);
  indices_.reserve(indices_.size() + std::size(kCornerOrder) * sprites);
}

void KyParticleQuads::Group::Add(const Sprite& sprite) {
  // Offsets are floats, counted from the first sprite's centre. Some 6.4 million metres from the
  // Earth's centre, a float would move in steps of half a metre.
  if (vertices_.empty()) origin_ = sprite.center;
  const auto first = static_cast<std::uint32_t>(vertices_.size());
  const Vertex middle{
      glm::vec3(sprite.center - origin_), sprite.size, glm::radians(sprite.turn), ToBytes(sprite.color), {}};
  for (const glm::u8vec4& corner : kCorners) {
    Vertex& vertex = vertices_.emplace_back(middle);
    vertex.corner = corner;
  }
  // The second sprite starts at vertex 4, and so adds 4, 5, 6 and 4, 6, 7.
  for (const std::uint32_t corner : kCornerOrder) indices_.push_back(first + corner);
}

void KyParticleQuads::Upload(KyGlContext& context) {
  for (auto& [look, group] : groups_) {
    group.mesh_ = KyMesh(context, KyMesh::Primitive::kTriangles, group.vertices_, group.indices_);
    group.vertices_ = {};
    group.indices_ = {};
  }
}

void KyParticleQuads::Draw(KyPass pass, KyRenderArgs& args, float opacity) {
  if (pass != KyPass::kTranslucent) return;
  const KyView& view = args.GetFrame().view;
  for (auto& [look, group] : groups_) {
    const KySplitPosition origin(group.origin_);
    KyTexture& picture = look.picture ? *look.picture : args.GetRenderDevice().GetParticleTexture();
    UseWorldShader(args, Shaders::particle, KyDrawState::kTranslucent, opacity)
        .Set("originHigh", origin.high)
        .Set("originLow", origin.low)
        .Set("eyeRight", glm::vec3(view.right))
        .Set("eyeUp", glm::vec3(view.up))
        .Set("facing", static_cast<float>(look.facing))
        .Set("additive", look.additive ? 1.0f : 0.0f)
        .Set("image", picture, 0);
    group.mesh_.Draw();
  }
}

}  // namespace KyC
