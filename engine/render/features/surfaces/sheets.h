/*
 * Collects patches into one vertex list and one index list for each pair of material and
 * placement, then draws each pair as one mesh. Add fills the lists and also registers the patch
 * for picking and for the batch's extent. Upload moves the lists into meshes, so all patches must
 * be added before it. Draw asks each placement whether the pass is its own, and skips the group if
 * not.
 */
#pragma once

#include <algorithm>

#include "engine/render/features/surfaces/patch.h"
#include "engine/render/features/surfaces/placement.h"
#include "engine/render/features/world_shader.h"

namespace KyC {

// Patches without thickness: fills, waters, images. Those of equal material and placement share a draw call.
// A Material can be compared, and has a `Vertex`, `IsAnimated()`, and `Use(args, state, opacity)`.
template <class Material>
class KySheets : public KyDrawable {
 public:
  // `vertexAt` makes the vertex for the patch's point of that index.
  static void Add(KyBatch& batch, const Material& material, const KyPlacement& placement,
                  const KyPatch& patch, const auto& vertexAt) {
    // Returning here keeps an empty patch from creating a group.
    if (patch.triangles.empty()) return;
    batch.GetPickShapes().AddTriangles(patch.points, patch.triangles, false);
    Group& group = batch.Get<KySheets>().GroupFor(material, placement);
    // Taken before the vertices are appended, as the patch counts its points from 0. With 4
    // vertices present, triangle 0, 1, 2 becomes 4, 5, 6.
    const auto first = static_cast<std::uint32_t>(group.vertices.size());
    for (size_t i = 0; i < patch.points.size(); ++i) {
      batch.Cover(patch.points[i]);
      group.vertices.push_back(vertexAt(i));
    }
    for (const auto& [a, b, c] : patch.triangles) {
      group.indices.insert(group.indices.end(), {first + a, first + b, first + c});
    }
  }

  void Upload(KyGlContext& context) override {
    for (Group& group : groups_) {
      group.mesh = KyMesh(context, KyMesh::Primitive::kTriangles, std::exchange(group.vertices, {}),
                          std::exchange(group.indices, {}));
    }
  }

  void Draw(KyPass pass, KyRenderArgs& args, float opacity) override {
    for (const Group& group : groups_) {
      // Asked on each draw, because opacity can move a group to another pass: an opaque sheet that
      // fades leaves the opaque one.
      const std::optional<KyDrawState> state = group.placement.StateIn(pass, opacity);
      if (!state) continue;
      group.material.Use(args, *state, opacity);
      group.mesh.Draw();
    }
  }

  bool IsAnimated() const override {
    return std::any_of(groups_.begin(), groups_.end(),
                       [](const Group& group) { return group.material.IsAnimated(); });
  }

 private:
  struct Group {
    Material material;
    KyPlacement placement;
    std::vector<typename Material::Vertex> vertices{};
    std::vector<std::uint32_t> indices{};
    KyMesh mesh{};
  };

  // The reference holds only until the next group is added, which may move the others in memory.
  Group& GroupFor(const Material& material, const KyPlacement& placement) {
    for (Group& group : groups_) {
      if (group.placement == placement && group.material == material) return group;
    }
    return groups_.emplace_back(Group{material, placement});
  }

  std::vector<Group> groups_;
};

}  // namespace KyC
