#include "engine/render/features/surfaces/drape.h"

#include <algorithm>

#include "engine/render/features/surfaces/subdivision.h"

namespace KyC {
namespace {

// The longest edge of a draped patch, in metres, unless it would take too many triangles.
constexpr double kTerrainStep = 20;

}  // namespace

bool FollowsTerrain(const KyPaint& paint, const KyRings& rings) {
  KyRect2d bounds{INFINITY, -INFINITY, -INFINITY, INFINITY};
  for (const KyPath& ring : rings) {
    for (const KyPoint3d& place : ring) {
      bounds = {std::min(bounds.left, place.x), std::max(bounds.top, place.y),
                std::max(bounds.right, place.x), std::min(bounds.bottom, place.y)};
    }
  }
  return paint.FollowsTerrainIn(bounds);
}

KyPatch DrapedPatch(const KyPaint& paint, KyRings rings, KyFit fit) {
  const AltitudeMode mode = paint.geometry.GetAltitudeMode();
  // Laid out as over the sphere, which keeps it level, and lifted once it is divided.
  for (KyPath& ring : rings) {
    for (KyPoint3d& place : ring) place = AbsolutePlace(place, mode);
  }
  KyPatch patch = PatchIn(rings, fit);
  Subdivide(patch, kTerrainStep / kEarthRadius);
  const KyGroundShape& ground = paint.Ground();
  for (KyVec3d& point : patch.points)
    point += glm::normalize(point) * ground.DrawnHeightAt(KyMath::ToPlace(point));
  return patch;
}

}  // namespace KyC
