/*
 * Gathers the vertices of an analysis and draws them over the ground in two translucent colours.
 * AddPart and the Part's own methods fill the lists, the first Draw uploads them as a mesh and
 * empties them, and later draws use the mesh alone. A part therefore has to be complete before it
 * is first drawn.
 */
#include "engine/render/analysis/analysis_shape.h"

#include <algorithm>

#include "engine/render/shaders/analysis.h"

namespace KyC {
namespace {

glm::vec4 Premultiplied(const KyColor3& color) {
  // Alpha scales the colour too: a red of 1 at alpha 0.5 gives (0.5, 0, 0, 0.5).
  return glm::vec4(color.red, color.green, color.blue, 1) * color.alpha;
}

}  // namespace

std::uint32_t KyAnalysisShape::Part::AddVertex(const KyVec3d& world, bool seen) {
  vertices_.push_back({world, seen ? 1.0f : 0.0f});
  // The index of the new vertex within this part, for use in AddIndices.
  return static_cast<std::uint32_t>(vertices_.size() - 1);
}

KyAnalysisShape::Part& KyAnalysisShape::AddPart(KyMesh::Primitive primitive, const Colors& colors) {
  return parts_.emplace_back(Part(primitive, colors));
}

bool KyAnalysisShape::IsDrawable() const {
  return std::all_of(parts_.begin(), parts_.end(),
                     [](const Part& part) { return part.mesh_.IsValid() || !part.vertices_.empty(); });
}

void KyAnalysisShape::Draw(KyRenderArgs& args) {
  // It lies on the ground, and is seen from either side where it rises above it.
  constexpr KyDrawState kState{.depthWrite = false, .blend = true};
  KyProgram& program = UseWorldShader(args, Shaders::analysis, kState, 1);
  for (Part& part : parts_) {
    if (!part.mesh_.IsValid()) {
      part.mesh_ =
          KyMesh(args.GetRenderDevice().GetContext(), part.primitive_, part.vertices_, part.indices_);
      part.vertices_ = {};
      part.indices_ = {};
    }
    program.Set("seenColor", Premultiplied(part.colors_.seen))
        .Set("hiddenColor", Premultiplied(part.colors_.hidden));
    part.mesh_.Draw();
  }
}

}  // namespace KyC
