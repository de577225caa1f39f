#pragma once

#include "engine/render/features/batch.h"
#include "engine/render/features/clip_plane.h"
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
      float clipAbove = 0;  // metres above the feature's clip plane; left out where positive
      static constexpr KyAttribute kAttributes[] = {
          {3}, {3}, {4, KyAttribute::kUnitByte}, {4, KyAttribute::kUnitByte}, {1}};
    };

    std::vector<Vertex> vertices_;
    std::vector<std::uint32_t> indices_;
    KyMesh mesh_;
  };

  // Where triangles of that colour belong. Without the depth test they show through everything.
  Surface& SurfaceFor(const KyColor3& color, bool depthTest) {
    return !depthTest ? onTop_ : color.alpha < 1 ? translucent_ : opaque_;
  }

  // How many corners each surface has, so that what one feature adds after can be clipped.
  struct Mark {
    size_t opaque;
    size_t translucent;
    size_t onTop;
  };
  Mark GetMark() const {
    return {opaque_.vertices_.size(), translucent_.vertices_.size(), onTop_.vertices_.size()};
  }
  void Measure(const Mark& since, KyClipExtent& extent) const;
  void Clip(const Mark& since, const KyClipPlane& plane);

  void Upload(KyGlContext& context) override;
  void Draw(KyPass pass, KyRenderArgs& args, float opacity) override;

 private:
  template <class Self, class Visit>
  static void ForEachSince(Self& self, const Mark& since, Visit visit) {
    for (const auto& [surface, first] : {std::pair{&self.opaque_, since.opaque},
                                         {&self.translucent_, since.translucent},
                                         {&self.onTop_, since.onTop}}) {
      for (size_t i = first; i < surface->vertices_.size(); ++i) visit(surface->vertices_[i]);
    }
  }

  Surface opaque_;
  Surface translucent_;
  Surface onTop_;
};

}  // namespace KyC
