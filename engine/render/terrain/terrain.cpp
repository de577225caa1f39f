/*
 * Makes terrains from files and answers for their heights. The text itself, not the file's name,
 * decides the source: what looks like a tile definition becomes fetched tiles, and anything else
 * is tried as an ASCII grid. Either way a failure comes back as null, and no terrain is made.
 */
#include "engine/render/terrain/terrain.h"

#include "engine/common/file.h"
#include "engine/render/terrain/height_grid.h"
#include "engine/render/terrain/terrarium_tiles.h"
#include "platform/system.h"

namespace KyC {
namespace {

// Ids start at 1 and are taken by each terrain constructed, clones included.
int NextId() {
  static int last = 0;
  return ++last;
}

std::unique_ptr<KyHeightSource> TilesOf(const KyString& path, const std::string& text) {
  const std::optional<KyTileDefinition> definition = KyTileDefinition::Parse(text);
  if (!definition) return nullptr;
  if (!definition->HoldsTerrain()) {
    Platform::Report(path.Bytes() + " defines a tile layer, which the layers open, not the terrains");
    return nullptr;
  }
  return std::make_unique<KyTerrariumTiles>(*definition);
}

std::unique_ptr<KyHeightSource> GridOf(const std::string& text) {
  std::optional<KyHeightGrid> grid = KyHeightGrid::ParseAscii(text);
  return grid ? std::make_unique<KyHeightGrid>(std::move(*grid)) : nullptr;
}

}  // namespace

std::unique_ptr<KyTerrain> KyTerrain::Open(const KyString& path) {
  const std::optional<std::string> text = KyFile::Read(path);
  return text ? Open(path, *text) : nullptr;
}

std::unique_ptr<KyTerrain> KyTerrain::Open(const KyString& path, const std::string& text) {
  std::unique_ptr<KyHeightSource> heights =
      KyTileDefinition::LooksLikeOne(text) ? TilesOf(path, text) : GridOf(text);
  if (!heights) return nullptr;
  auto terrain = std::make_unique<KyTerrain>(path, std::move(heights));
  terrain->SetCaption(StemOfUtf8(path.Bytes()));
  terrain->path_ = path;
  return terrain;
}

KyTerrain::KyTerrain(KyString name, std::unique_ptr<KyHeightSource> heights)
    : id_(NextId()), name_(std::move(name)), heights_(std::move(heights)) {}

// Built through the constructor, so the copy has an id of its own; its source is cloned rather
// than shared.
std::unique_ptr<KyTerrain> KyTerrain::Clone() const {
  auto copy = std::make_unique<KyTerrain>(name_, heights_->Clone());
  copy->caption_ = caption_;
  copy->path_ = path_;
  copy->visible_ = visible_;
  return copy;
}

std::optional<double> KyTerrain::HeightAt(double longitude, double latitude) const {
  // Hidden counts as having no height, so that KyTerrains goes on to the terrains underneath.
  if (!visible_) return std::nullopt;
  return heights_->HeightAt(longitude, latitude);
}

}  // namespace KyC
