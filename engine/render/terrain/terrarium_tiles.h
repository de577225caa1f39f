#pragma once

#include "engine/render/terrain/height_source.h"
#include "engine/render/terrain/terrarium_tile.h"
#include "engine/render/tiles/tile_stream.h"

namespace KyC {

// A terrain's heights from the Terrarium tiles that a definition names, fetched as the ground needs them and
// kept up to a bounded number. Where a tile has not come, the nearest ancestor that has answers for it.
class KyTerrariumTiles : public KyHeightSource {
 public:
  explicit KyTerrariumTiles(const KyTileDefinition& definition);

  std::unique_ptr<KyHeightSource> Clone() const override;
  std::optional<double> HeightAt(double longitude, double latitude) const override;
  KyRect2d GetBounds() const override;
  int GetBeginLevel() const override { return Definition().levelBegin; }
  int GetEndLevel() const override { return Definition().levelEnd; }

  void SetHeightsChanged(std::function<void(const KyRect2d&)> changed) override {
    changed_ = std::move(changed);
  }
  void NextFrame(unsigned frame) override { stream_.NextFrame(frame); }
  void Want(const KyTileKey& groundTile, double need) override;
  int Request(int budget, double now) override { return stream_.Request(budget, now); }

 private:
  using Tile = std::shared_ptr<const KyTerrariumTile>;

  const KyTileDefinition& Definition() const { return stream_.GetDefinition(); }
  bool Holds(double longitude, double latitude) const;
  // The tiles, in a column, whose pixels are about as far apart as the vertices of the ground tile.
  std::vector<KyTileKey> TilesFor(const KyTileKey& groundTile) const;
  void Changed(const KyTileKey& key);

  KyTileStream<Tile> stream_;
  int finestLevel_ = 0;  // of the tiles that have come
  std::function<void(const KyRect2d&)> changed_ = [](const KyRect2d&) {};
};

}  // namespace KyC
