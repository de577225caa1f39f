#include "engine/render/features/effects/particle_quads.h"

#include <glm/trigonometric.hpp>

#include "engine/render/features/world_shader.h"
#include "engine/render/shaders/particle.h"

namespace KyC {
namespace {

constexpr glm::u8vec4 kCorners[] = {{0, 0, 0, 0}, {255, 0, 0, 0}, {255, 255, 0, 0}, {0, 255, 0, 0}};
constexpr std::uint32_t kCornerOrder[] = {0, 1, 2, 0, 2, 3};

}  // namespace

void KyParticleQuads::Add(const Look& look, const Sprite& sprite) {
  Group& group = groups_[look];
  if (group.vertices.empty()) group.origin = sprite.center;
  const auto first = static_cast<std::uint32_t>(group.vertices.size());
  const Vertex middle{glm::vec3(sprite.center - group.origin),
                      sprite.size,
                      glm::radians(sprite.turn),
                      ToBytes(sprite.color),
                      {}};
  for (const glm::u8vec4& corner : kCorners) {
    Vertex& vertex = group.vertices.emplace_back(middle);
    vertex.corner = corner;
  }
  for (const std::uint32_t corner : kCornerOrder) group.indices.push_back(first + corner);
}

void KyParticleQuads::Upload(KyGlContext& context) {
  for (auto& [look, group] : groups_) {
    group.mesh = KyMesh(context, KyMesh::Primitive::kTriangles, group.vertices, group.indices);
    group.vertices = {};
    group.indices = {};
  }
}

void KyParticleQuads::Draw(KyPass pass, KyRenderArgs& args, float opacity) {
  if (pass != KyPass::kTranslucent) return;
  const KyView& view = args.GetFrame().view;
  for (auto& [look, group] : groups_) {
    const KySplitPosition origin(group.origin);
    KyTexture& picture = look.picture ? *look.picture : args.GetRenderDevice().GetParticleTexture();
    UseWorldShader(args, Shaders::particle, KyDrawState::kTranslucent, opacity)
        .Set("originHigh", origin.high)
        .Set("originLow", origin.low)
        .Set("eyeRight", glm::vec3(view.right))
        .Set("eyeUp", glm::vec3(view.up))
        .Set("facing", static_cast<float>(look.facing))
        .Set("additive", look.additive ? 1.0f : 0.0f)
        .Set("image", picture, 0);
    group.mesh.Draw();
  }
}

}  // namespace KyC
