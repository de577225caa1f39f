/*
 * Merges the terrains into one ground and passes the frame's calls on to their sources. A change
 * to a terrain raises the version, while heights that a source fetched or dropped are only noted
 * by place.
 */
#include "engine/render/terrain/terrains.h"

#include <algorithm>

namespace KyC {

double KyTerrains::HeightAt(const KyPoint3d& place) const {
  // Backwards, because the first height found is the answer and later terrains lie on top.
  for (auto terrain = Items().rbegin(); terrain != Items().rend(); ++terrain) {
    if (const std::optional<double> height = (*terrain)->HeightAt(place.x, place.y)) return *height;
  }
  return 0;
}

void KyTerrains::NextFrame(unsigned frame) {
  for (const auto& terrain : Items()) terrain->GetHeights().NextFrame(frame);
}

void KyTerrains::Want(const KyTileKey& groundTile, double need) {
  for (const auto& terrain : Items()) {
    if (terrain->IsVisible()) terrain->GetHeights().Want(groundTile, need);
  }
}

int KyTerrains::Request(int budget, double now) {
  int running = 0;
  // Each source gets what the earlier ones left: of a budget of 8, 3 running leave 5. Hidden
  // terrains are asked too, so their running requests count.
  for (const auto& terrain : Items()) running += terrain->GetHeights().Request(budget - running, now);
  return running;
}

KyTerrain* KyTerrains::AddTerrain(const KyTerrain& terrain) {
  return terrain.GetOwner() == this ? nullptr : Adopt(terrain.Clone());
}

void KyTerrains::OnPartChanged(KyTracked& /*part*/) { Touched(); }

void KyTerrains::Adopting(KyTerrain& terrain) {
  terrain.GetHeights().SetHeightsChanged([this](const KyRect2d& where) {
    changes_.Add(where);
    Changed();
  });
}

void KyTerrains::Touched() {
  ++version_;
  Changed();
}

}  // namespace KyC
