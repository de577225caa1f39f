/*
 * Gathers lit triangles in memory, uploads them and draws them by pass. Painters add corners to a
 * surface, and a Mark taken before a feature lets Measure and Clip reach just the corners added
 * since. Both have to run before Upload, which empties the corner lists and leaves meshes for
 * Draw.
 */
#include "engine/render/features/solids.h"

#include "engine/render/shaders/solid.h"

namespace KyC {

std::uint32_t KySolids::Surface::AddVertex(const KyVec3d& world, const KyVec3d& normal, const KyColor3& color,
                                           float gloss) {
  // Unsigned bytes hold 0 to 1, so a component of -1 is stored as 0, and one of 0 as a half.
  const glm::vec3 unit = normal * 0.5 + 0.5;
  vertices_.push_back({world, ToBytes({unit.x, unit.y, unit.z, gloss}), ToBytes(color)});
  return static_cast<std::uint32_t>(vertices_.size() - 1);
}

namespace {

KyVec3d WorldOf(const KySplitPosition& position) { return KyVec3d(position.high) + KyVec3d(position.low); }

}  // namespace

void KySolids::Measure(const Mark& since, KyClipExtent& extent) const {
  ForEachSince(*this, since, [&](const Surface::Vertex& vertex) { extent.Add(WorldOf(vertex.position)); });
}

void KySolids::Clip(const Mark& since, const KyClipPlane& plane) {
  ForEachSince(*this, since, [&](Surface::Vertex& vertex) {
    vertex.clipAbove = static_cast<float>(plane.Above(WorldOf(vertex.position)));
  });
}

void KySolids::Upload(KyGlContext& context) {
  for (Surface* surface : {&opaque_, &translucent_, &onTop_}) {
    // Takes the old mesh away too, so a surface with no new triangles stops being drawn.
    const Surface built = std::exchange(*surface, {});
    if (built.indices_.empty()) continue;
    surface->mesh_ = KyMesh(context, KyMesh::Primitive::kTriangles, built.vertices_, built.indices_);
  }
}

void KySolids::Draw(KyPass pass, KyRenderArgs& args, float opacity) {
  const auto draw = [&](const Surface& surface, const KyDrawState& state) {
    if (!surface.mesh_.IsValid()) return;
    UseWorldShader(args, Shaders::solid, state, opacity);
    surface.mesh_.Draw();
  };
  if (pass == KyPass::kOpaque && opacity >= 1) draw(opaque_, KyDrawState::kOpaque);
  if (pass != KyPass::kTranslucent) return;
  // Below full opacity the opaque surface has to blend, so it moves to this pass; the test above
  // then skips it, and it is drawn once.
  if (opacity < 1) draw(opaque_, KyDrawState::kTranslucent);
  draw(translucent_, KyDrawState::kTranslucent);
  // Without depth, only leaving out the far sides keeps a body looking solid.
  draw(onTop_, {.depthTest = false, .depthWrite = false, .blend = true, .cullBackFaces = true});
}

}  // namespace KyC
