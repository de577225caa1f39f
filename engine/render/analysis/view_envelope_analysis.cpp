/*
 * Reduces an observer's rays to one ground point each, the farthest seen, and uses that ring both
 * as a list of places and as the rim of the drawn fan. Ground hidden nearer in on a ray leaves no
 * gap, since the fan spans straight from eye to rim.
 */
#include "engine/render/analysis/view_envelope_analysis.h"

namespace KyC {
namespace {

constexpr KyAnalysisShape::Colors kFan{{0.15f, 0.85f, 0.3f, 0.3f}, {}};
constexpr KyAnalysisShape::Colors kHorizon{{0.3f, 1, 0.4f, 0.95f}, {}};

std::vector<KyVec3d> HorizonOf(const KySightRays& rays) {
  std::vector<KyVec3d> horizon;
  horizon.reserve(KySightRays::kDirections);
  for (int direction = 0; direction < KySightRays::kDirections; ++direction) {
    // A ray that sees nothing gives step 0, the ground under the eye, so the ring still has one
    // point for each direction.
    horizon.push_back(rays.GroundAt(direction, rays.FarthestSeen(direction)));
  }
  return horizon;
}

}  // namespace

std::vector<KyPoint3d> KyViewEnvelopeAnalysis::GetHorizon(int index) {
  std::vector<KyPoint3d> places;
  if (const KySightRays* rays = GetRays(index)) {
    for (const KyVec3d& world : HorizonOf(*rays)) places.push_back(KyMath::ToPlace(world));
  }
  return places;
}

void KyViewEnvelopeAnalysis::Paint(const KySightRays& rays, KyAnalysisShape& shape) const {
  const std::vector<KyVec3d> horizon = HorizonOf(rays);
  const auto count = static_cast<std::uint32_t>(horizon.size());
  KyAnalysisShape::Part& fan = shape.AddPart(KyMesh::Primitive::kTriangles, kFan);
  KyAnalysisShape::Part& edge = shape.AddPart(KyMesh::Primitive::kLines, kHorizon);
  const std::uint32_t eye = fan.AddVertex(rays.GetEye());
  for (const KyVec3d& world : horizon) {
    fan.AddVertex(world);
    edge.AddVertex(world);
  }
  for (std::uint32_t ray = 0; ray < count; ++ray) {
    const std::uint32_t next = (ray + 1) % count;
    // Rim vertices follow the eye in the fan but start at 0 in the edge: with the eye at 0, ray
    // 359 joins fan vertices 0, 360 and 1, and edge vertices 359 and 0.
    fan.AddIndices({eye, eye + 1 + ray, eye + 1 + next});
    edge.AddIndices({ray, next});
  }
}

}  // namespace KyC
