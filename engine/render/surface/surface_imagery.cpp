/*
 * Finds, for each ground tile, which atlas slots hold the pictures over it and which part of each
 * picture it shows, and passes both to the ground's shader. Begin chooses the layers and binds a
 * texture, SetForTile asks for pictures tile by tile, and End shares out the request budget. They
 * must run in that order in each frame, since the later two walk the layers that Begin kept.
 */
#include "engine/render/surface/surface_imagery.h"

#include <array>
#include <span>

#include "engine/render/tiles/tile_grid.h"
#include "platform/gl.h"
#include "platform/system.h"

namespace KyC {
namespace {

constexpr size_t kMaxLayers = 4;  // as imagery.glsl

// Layer i owns places and slots 2 * i and 2 * i + 1, one for each row of pictures, and looks i. A
// slot of -1 means that there is no picture.
struct Windows {
  std::array<glm::vec4, 2 * kMaxLayers> places{};
  std::array<float, 2 * kMaxLayers> slots{};
  std::array<glm::vec2, kMaxLayers> looks{};
};

KyTileBounds GroundBounds(const KyTileKey& tile) {
  const KyPoint3d northWest = tile.PlaceAt(0, 0);
  const KyPoint3d southEast = tile.PlaceAt(1, 1);
  return {northWest.x, southEast.x, southEast.y, northWest.y};
}

// How the ground tile's coordinates become those of a picture's tile.
glm::vec4 WindowOnto(KyTileGrid grid, const KyTileKey& picture, const KyTileBounds& ground) {
  const KyTileBounds bounds = BoundsOf(grid, picture);
  const double width = bounds.east - bounds.west;
  const double top = DownwardShare(grid, picture, ground.north);
  const double bottom = DownwardShare(grid, picture, ground.south);
  // Scale and offset across, then scale and offset down. For a ground tile in the eastern half of
  // a picture twice as wide, the first two are 0.5 and 0.5.
  return {(ground.east - ground.west) / width, (ground.west - bounds.west) / width, bottom - top, top};
}

// The picture tiles, one or two rows of one column, that cover the ground tile in the layer's grid.
std::array<KyTileKey, 2> PicturesOver(KyTileGrid grid, const KyTileKey& tile, const KyTileBounds& ground) {
  // This grid is the ground's own, so one picture fits exactly and fills both entries.
  if (grid == KyTileGrid::kGeographic) return {tile, tile};
  // Web Mercator has one column at level 0 where the ground has two, so one level deeper gives
  // columns of equal width: 180 degrees for ground level 0.
  const auto [top, bottom] =
      ColumnOver(grid, tile.level + 1, (ground.west + ground.east) / 2, ground.north, ground.south);
  return {top, bottom};
}

// Below this level, a tile's vertices are too far apart for the bend of the projection between them.
constexpr int kFirstFineLevel = 9;

glm::vec4 CoarseMercator(const KyTileKey& tile, const KyTileBounds& ground) {
  if (tile.level >= kFirstFineLevel) return glm::vec4(0);
  const double top = MercatorDownBeyondLimit(ground.north);
  return {glm::radians(ground.north), glm::radians(ground.south), top,
          MercatorDownBeyondLimit(ground.south) - top};
}

}  // namespace

void KySurfaceImagery::Begin(std::vector<KyImageTileLayer*> layers, KyProgram& program,
                             KyGlContext& context) {
  ++frame_;
  layers_.clear();
  // The list runs from the bottom up, so the lowest layers are dropped: of six, the first two.
  const size_t hidden = layers.size() - std::min(layers.size(), kMaxLayers);
  if (hidden > 0 && !toldOfHidden_) Platform::Report("only the top four image-tile layers are shown");
  // Reports once, and again only after the count has been back within the limit.
  toldOfHidden_ = hidden > 0;
  for (KyImageTileLayer* layer : std::span(layers).subspan(hidden)) {
    layer->GetTiles().NextFrame(frame_);
    layers_.emplace_back(layer);
  }
  program.SetInt("imageLayerCount", static_cast<int>(layers_.size())).SetInt("imagery", kUnit);
  if (HasLayers()) return atlas_.Bind(context, kUnit);
  // The sampler points at this unit even without layers, so a texture of one pixel, of the same
  // array kind, takes the atlas's place.
  if (!empty_.IsValid()) {
    empty_ = KyGlObject(context, KyGlKind::kTexture);
    glBindTexture(GL_TEXTURE_2D_ARRAY, empty_.GetName());
    glTexStorage3D(GL_TEXTURE_2D_ARRAY, 1, GL_RGBA8, 1, 1, 1);
  }
  glActiveTexture(GL_TEXTURE0 + kUnit);
  glBindTexture(GL_TEXTURE_2D_ARRAY, empty_.GetName());
}

void KySurfaceImagery::SetForTile(KyProgram& program, const KyTileKey& tile, double need,
                                  KyGlContext& context) {
  if (!HasLayers()) return;
  Windows windows;
  const KyTileBounds ground = GroundBounds(tile);
  for (size_t i = 0; i < layers_.size(); ++i) {
    auto* layer = static_cast<KyImageTileLayer*>(layers_[i].Get());
    // A layer that is gone leaves its looks at zero, and so its opacity too.
    if (!layer) continue;
    KyImageTiles& tiles = layer->GetTiles();
    const std::array<KyTileKey, 2> pictures = PicturesOver(tiles.GetGrid(), tile, ground);
    for (size_t half = 0; half < 2; ++half) {
      const size_t window = 2 * i + half;
      const std::optional<KyImageTiles::Cover> cover = tiles.Want(pictures[half], need, atlas_, context);
      windows.slots[window] = cover ? static_cast<float>(cover->slot.index) : -1.0f;
      // The window follows the key of the picture found, which need not be the one wanted.
      if (cover) windows.places[window] = WindowOnto(tiles.GetGrid(), cover->key, ground);
    }
    windows.looks[i] = {layer->GetOpaque(), tiles.GetGrid() == KyTileGrid::kWebMercator ? 1 : 0};
  }
  program.Set("coarseMercator", CoarseMercator(tile, ground))
      .Set("imageWindows", std::span<const glm::vec4>(windows.places))
      .Set("imageSlots", std::span<const float>(windows.slots))
      .Set("imageLooks", std::span<const glm::vec2>(windows.looks));
}

void KySurfaceImagery::End(double now, int budget) {
  for (const KyHandle<KyLayer>& layer : layers_) {
    // Each layer gets what those below it left: of 5, if the first starts 3, the next may start 2.
    if (auto* tiles = static_cast<KyImageTileLayer*>(layer.Get()))
      budget -= tiles->GetTiles().Request(budget, now);
  }
}

}  // namespace KyC
