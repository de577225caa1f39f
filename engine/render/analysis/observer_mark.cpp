/*
 * Adds two parts to the caller's shape: a diamond centred on the eye, and a line from the eye down
 * to step 0 of ray 0, which is the ground under it.
 */
#include "engine/render/analysis/observer_mark.h"

namespace KyC {
namespace {

constexpr KyAnalysisShape::Colors kMarkColors{{1, 0.86f, 0.25f, 0.95f}, {}};
// The diamond's half height, as a share of the radius.
constexpr double kMarkSize = 0.02;

}  // namespace

void MarkObserver(const KySightRays& rays, KyAnalysisShape& shape) {
  const KyVec3d eye = rays.GetEye();
  const KyVec3d up = glm::normalize(eye);
  KyVec3d side = glm::cross(up, KyVec3d(0, 0, 1));
  // Near a pole `up` is almost parallel to the z axis and the cross product shrinks toward zero,
  // so the x axis stands in for it.
  side = glm::length(side) > 0.1 ? glm::normalize(side) : KyVec3d(1, 0, 0);
  const KyVec3d across = glm::cross(up, side);
  const double size = rays.GetRadius() * kMarkSize;

  KyAnalysisShape::Part& diamond = shape.AddPart(KyMesh::Primitive::kTriangles, kMarkColors);
  const std::uint32_t top = diamond.AddVertex(eye + up * size);
  const std::uint32_t bottom = diamond.AddVertex(eye - up * size);
  const KyVec3d round[] = {side, across, -side, -across};
  for (const KyVec3d& direction : round) diamond.AddVertex(eye + direction * (size * 0.6));
  // Vertices 0 and 1 are the tips and 2 to 5 the waist; corner 3 wraps to next = 2 + 4 % 4 = 2,
  // which closes the ring.
  for (std::uint32_t corner = 0; corner < 4; ++corner) {
    const std::uint32_t next = 2 + (corner + 1) % 4;
    diamond.AddIndices({top, 2 + corner, next, bottom, next, 2 + corner});
  }

  KyAnalysisShape::Part& mast = shape.AddPart(KyMesh::Primitive::kLines, kMarkColors);
  mast.AddIndices({mast.AddVertex(rays.GroundAt(0, 0)), mast.AddVertex(eye)});
}

}  // namespace KyC
