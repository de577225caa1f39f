/*
 * Tells whether the ground leaves the sphere, anywhere or within a part, and the limits between
 * which it is drawn. The answers come from visibility, bounds and exaggeration, without reading a
 * height, so a part called raised may still be flat.
 */
#include "engine/render/terrain/terrain_ground.h"

#include <algorithm>
#include <cmath>

namespace KyC {
namespace {

// Beyond what the earth has, so that no ground is out of reach of the pointer.
constexpr double kDeepest = -12'000;
constexpr double kHighest = 12'000;

// Each range may come with its ends in either order, and touching counts: 10 to 5 overlaps 10 to
// 20.
bool Overlap(double least, double greatest, double otherLeast, double otherGreatest) {
  return std::min(least, greatest) <= std::max(otherLeast, otherGreatest) &&
         std::min(otherLeast, otherGreatest) <= std::max(least, greatest);
}

}  // namespace

bool KyTerrainGround::IsRaised() const {
  if (display_.GetTerrainExaggerate() == 0) return false;
  for (int i = 0; i < terrains_.GetCount(); ++i) {
    if (terrains_.GetTerrain(i)->IsVisible()) return true;
  }
  return false;
}

bool KyTerrainGround::IsRaisedIn(const KyRect2d& bounds) const {
  if (display_.GetTerrainExaggerate() == 0) return false;
  for (int i = 0; i < terrains_.GetCount(); ++i) {
    const KyTerrain& terrain = *terrains_.GetTerrain(i);
    const KyRect2d covered = terrain.GetBounds();
    if (terrain.IsVisible() && Overlap(covered.left, covered.right, bounds.left, bounds.right) &&
        Overlap(covered.bottom, covered.top, bounds.bottom, bounds.top))
      return true;
  }
  return false;
}

std::pair<double, double> KyTerrainGround::GetDrawnLimits() const {
  // A negative exaggeration would swap the limits; with the absolute value, -2 gives -24,000 and
  // 24,000.
  const double times = std::abs(display_.GetTerrainExaggerate());
  return {kDeepest * times, kHighest * times};
}

}  // namespace KyC
