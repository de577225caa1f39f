#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/common/points.h"
#include "engine/render/ordered_items.h"
#include "engine/render/terrain/height_changes.h"
#include "engine/render/terrain/terrain.h"

namespace KyC {

// The scene's terrains, which lift the ground above the sphere. A later one covers an earlier one where both
// have heights. An index out of range finds and changes nothing.
class KyTerrains : public KyOrderedItems<KyTerrain> {
 public:
  // The height of the ground above the sphere at the place's longitude and latitude, in metres, as measured:
  // the exaggeration of the drawing is not in it. 0 where no terrain has a height.
  double HeightAt(const KyPoint3d& place) const;
  // Changes whenever heights anywhere may have, as when a terrain comes, goes or moves.
  unsigned GetVersion() const { return version_; }
  // Where heights changed as their tiles came or went.
  const KyHeightChanges& GetHeightChanges() const { return changes_; }

  // For the ground's frames: what each shows of the earth, and when it is drawn, the tiles that it needs
  // fetched, as far as `budget` goes. Answers the requests still running.
  void NextFrame(unsigned frame);
  void Want(const KyTileKey& groundTile, double need);
  int Request(int budget, double now);

  KyTerrain* AddTerrain(const KyString& path) { return Adopt(KyTerrain::Open(path)); }
  // Adds a copy of another scene's terrain. One of this scene's is refused.
  KyTerrain* AddTerrain(const KyTerrain& terrain);

  KyTerrain* GetTerrain(int index) const { return GetItem(index); }
  KyTerrain* GetTerrainByID(int id) const { return GetItem(IndexOfID(id)); }
  int GetTerrainIndexByID(int id) const { return IndexOfID(id); }

  bool RemoveTerrain(int index) { return RemoveItem(index); }
  bool RemoveTerrain(const KyTerrain* terrain) { return terrain && RemoveTerrainByID(terrain->GetID()); }
  // The first of that name, or else of that caption.
  bool RemoveTerrain(const KyString& name) { return RemoveItem(IndexOfName(name)); }
  bool RemoveTerrainByID(int id) { return RemoveItem(IndexOfID(id)); }
  void RemoveAllTerrain() { RemoveAllItems(); }

  void SetAfterTerrainAddFunc(KyCallback<KyTerrain*>::Function function, std::int64_t user) {
    afterAdd_.Set(function, user);
  }
  // The terrain, the index that it had, and the index that it has.
  void SetAfterTerrainMoveFunc(KyCallback<KyTerrain*, int, int>::Function function, std::int64_t user) {
    afterMove_.Set(function, user);
  }
  void SetBeforeTerrainRemoveFunc(KyCallback<int>::Function function, std::int64_t user) {
    beforeRemove_.Set(function, user);
  }
  void SetAfterTerrainRemoveFunc(KyCallback<>::Function function, std::int64_t user) {
    afterRemove_.Set(function, user);
  }

 protected:
  void OnPartChanged(KyTracked& part) override;
  void Adopting(KyTerrain& terrain) override;
  void Touched() override;

 private:
  unsigned version_ = 0;
  KyHeightChanges changes_;
};

}  // namespace KyC
