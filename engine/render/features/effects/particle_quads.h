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

  // The sprites of one look, drawn together.
  class Group {
   public:
    void Reserve(size_t sprites);
    void Add(const Sprite& sprite);

   private:
    friend class KyParticleQuads;
    struct Vertex {
      glm::vec3 offset;
      glm::vec2 size;
      float turn;
      glm::u8vec4 color;
      glm::u8vec4 corner;
      static constexpr KyAttribute kAttributes[] = {
          {3}, {2}, {1}, {4, KyAttribute::kUnitByte}, {4, KyAttribute::kUnitByte}};
    };

    KyVec3d origin_{0};
    std::vector<Vertex> vertices_;
    std::vector<std::uint32_t> indices_;
    KyMesh mesh_;
  };

  Group& For(const Look& look) { return groups_[look]; }

  void Upload(KyGlContext& context) override;
  void Draw(KyPass pass, KyRenderArgs& args, float opacity) override;

 private:
  std::map<Look, Group> groups_;
};

}  // namespace KyC
