#include "engine/render/terrain/terrains.h"

#include <algorithm>

namespace KyC {

double KyTerrains::HeightAt(const KyPoint3d& place) const {
  for (auto terrain = terrains_.rbegin(); terrain != terrains_.rend(); ++terrain) {
    if (const std::optional<double> height = (*terrain)->HeightAt(place.x, place.y)) return *height;
  }
  return 0;
}

void KyTerrains::NextFrame(unsigned frame) {
  for (const auto& terrain : terrains_) terrain->GetHeights().NextFrame(frame);
}

void KyTerrains::Want(const KyTileKey& groundTile, double need) {
  for (const auto& terrain : terrains_) {
    if (terrain->IsVisible()) terrain->GetHeights().Want(groundTile, need);
  }
}

int KyTerrains::Request(int budget, double now) {
  int running = 0;
  for (const auto& terrain : terrains_) running += terrain->GetHeights().Request(budget - running, now);
  return running;
}

KyTerrain* KyTerrains::AddTerrain(const KyTerrain& terrain) {
  return terrain.GetOwner() == this ? nullptr : Adopt(terrain.Clone());
}

int KyTerrains::GetTerrainIndexByID(int id) const {
  const auto found = std::find_if(terrains_.begin(), terrains_.end(),
                                  [&](const auto& terrain) { return terrain->GetID() == id; });
  return found == terrains_.end() ? -1 : static_cast<int>(found - terrains_.begin());
}

bool KyTerrains::RemoveTerrain(int index) {
  if (!Has(index)) return false;
  beforeRemove_(index);
  terrains_.erase(terrains_.begin() + index);
  Touched();
  afterRemove_();
  return true;
}

bool KyTerrains::RemoveTerrain(const KyString& name) {
  for (const auto& same : {&KyTerrain::GetName, &KyTerrain::GetCaption}) {
    const auto found = std::find_if(terrains_.begin(), terrains_.end(),
                                    [&](const auto& terrain) { return ((*terrain).*same)() == name; });
    if (found != terrains_.end()) return RemoveTerrain(static_cast<int>(found - terrains_.begin()));
  }
  return false;
}

void KyTerrains::RemoveAllTerrain() {
  while (RemoveTerrain(GetCount() - 1)) continue;
}

void KyTerrains::MoveTo(int from, int to) {
  if (!Has(from) || !Has(to) || from == to) return;
  std::unique_ptr<KyTerrain> moved = std::move(terrains_[from]);
  terrains_.erase(terrains_.begin() + from);
  terrains_.insert(terrains_.begin() + to, std::move(moved));
  Touched();
  afterMove_(GetTerrain(to), from, to);
}

void KyTerrains::OnPartChanged(KyTracked& /*part*/) { Touched(); }

KyTerrain* KyTerrains::Adopt(std::unique_ptr<KyTerrain> terrain) {
  if (!terrain) return nullptr;
  terrain->SetOwner(this);
  terrain->GetHeights().SetHeightsChanged([this](const KyRect2d& where) {
    changes_.Add(where);
    Changed();
  });
  terrains_.push_back(std::move(terrain));
  Touched();
  afterAdd_(terrains_.back().get());
  return terrains_.back().get();
}

void KyTerrains::Touched() {
  ++version_;
  Changed();
}

}  // namespace KyC
