#pragma once

#include "engine/render/features/batch.h"
#include "engine/render/features/world_shader.h"

namespace KyC {

// Lit surfaces of plain colours: pipes, walls, roofs.
class KySolids : public KyDrawable {
 public:
  // Collects triangles that are drawn alike. Their corners run anticlockwise as seen from the normal's side.
  class Surface {
   public:
    // `gloss`, from 0 to 1, is how strongly the light glints there.
    std::uint32_t AddVertex(const KyVec3d& world, const KyVec3d& normal, const KyColor3& color,
                            float gloss = 0);
    void AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
      indices_.insert(indices_.end(), {a, b, c});
    }
    void AddQuad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
      indices_.insert(indices_.end(), {a, b, c, a, c, d});
    }

   private:
    friend class KySolids;

    struct Vertex {
      KySplitPosition position;
      glm::u8vec4 normal;
      glm::u8vec4 color;
      static constexpr KyAttribute kAttributes[] = {
          {3}, {3}, {4, KyAttribute::kUnitByte}, {4, KyAttribute::kUnitByte}};
    };

    std::vector<Vertex> vertices_;
    std::vector<std::uint32_t> indices_;
    KyMesh mesh_;
  };

  // Where triangles of that colour belong. Without the depth test they show through everything.
  Surface& SurfaceFor(const KyColor3& color, bool depthTest) {
    return !depthTest ? onTop_ : color.alpha < 1 ? translucent_ : opaque_;
  }

  void Upload(KyGlContext& context) override;
  void Draw(KyPass pass, KyRenderArgs& args, float opacity) override;

 private:
  Surface opaque_;
  Surface translucent_;
  Surface onTop_;
};

}  // namespace KyC
