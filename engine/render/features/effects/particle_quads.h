#pragma once

#include <map>
#include <memory>
#include <tuple>

#include "engine/feature/particles/particle_emitter.h"
#include "engine/render/features/batch.h"

namespace KyC {

// The particles of a batch, as pictures in a plane. They are drawn in one call for each picture, blending and
// facing, since software GL spends long on each call.
class KyParticleQuads : public KyDrawable {
 public:
  struct Look {
    std::shared_ptr<KyTexture> picture;  // null for the engine's soft spot
    bool additive = false;
    KyEBillboardType facing = KyEBillboardType::kFaceCamera;

    bool operator<(const Look& other) const {
      return std::tuple(picture.get(), additive, facing) <
             std::tuple(other.picture.get(), other.additive, other.facing);
    }
  };

  struct Sprite {
    KyVec3d center;
    glm::vec2 size;  // metres
    float turn;      // degrees
    KyColor3 color;
  };

  void Add(const Look& look, const Sprite& sprite);

  void Upload(KyGlContext& context) override;
  void Draw(KyPass pass, KyRenderArgs& args, float opacity) override;

 private:
  struct Vertex {
    glm::vec3 offset;
    glm::vec2 size;
    float turn;
    glm::u8vec4 color;
    glm::u8vec4 corner;
    static constexpr KyAttribute kAttributes[] = {
        {3}, {2}, {1}, {4, KyAttribute::kUnitByte}, {4, KyAttribute::kUnitByte}};
  };

  struct Group {
    KyVec3d origin{0};
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    KyMesh mesh;
  };

  std::map<Look, Group> groups_;
};

}  // namespace KyC
