#pragma once

#include <glm/mat3x3.hpp>

#include "engine/device/vector_table.h"
#include "engine/render/features/clip_plane.h"
#include "engine/render/features/models/model_meshes.h"
#include "engine/render/features/paint.h"

namespace KyC {

// The models of a batch. Those of one file that are drawn alike take one call for each material.
class KyModels : public KyDrawable {
 public:
  // `axes` takes the model's own metres to world space, about `origin`.
  void Add(const KyPaint& paint, const KyModelPtr& model, const KyVec3d& origin, const glm::dmat3& axes,
           const KyEntityStyle3D& style);

  // How many instances each group has, so that what one feature adds after can be clipped.
  using Mark = std::vector<int>;
  Mark GetMark() const;
  void Measure(const Mark& since, KyClipExtent& extent) const;
  void Clip(const Mark& since, const KyClipPlane& plane);

  void Upload(KyGlContext& context) override;
  void Draw(KyPass pass, KyRenderArgs& args, float opacity) override;

 private:
  // What instances must have in common to be drawn together.
  struct Manner {
    const KyModelData* model;
    PolygonMode mode;
    bool mirrored;
    bool bothFaces;
    bool textured;
    bool translucent;
    bool depthTest;

    bool operator==(const Manner&) const = default;
  };

  struct Group {
    Manner manner;
    std::shared_ptr<KyModelMeshes> meshes;
    int count = 0;
    std::vector<glm::vec4> rows = {};
    KyVectorTable table = {};
  };

  template <class Self, class Visit>
  static void ForEachSince(Self& self, const Mark& since, Visit visit);

  Group& GroupFor(const Manner& manner, const KyModelPtr& model, KyRenderArgs& args);
  static void DrawPart(const Group& group, size_t part, KyPass pass, KyRenderArgs& args, float opacity);

  std::vector<Group> groups_;
};

}  // namespace KyC
