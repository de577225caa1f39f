#include "engine/render/tiles/image_tiles.h"

#include <algorithm>
#include <cmath>

#include "engine/render/tiles/tile_grid.h"
#include "platform/system.h"

namespace KyC {
namespace {

constexpr size_t kMaxTiles = 600;
constexpr int kMaxUploadsPerFrame = 8;  // each one is a decode and a copy to the GPU
constexpr double kFirstRetrySeconds = 2;
constexpr double kLastRetrySeconds = 300;
constexpr double kAncestorNeed = 1.5;

KyTileKey Parent(const KyTileKey& key) { return {key.level - 1, key.column / 2, key.row / 2}; }

KyTileKey AncestorAt(KyTileKey key, int level) {
  while (key.level > level) key = Parent(key);
  return key;
}

}  // namespace

KyImageTiles::KyImageTiles(const KyTileDefinition& definition, std::function<void()> arrived)
    : definition_(definition), source_(definition), arrived_(std::move(arrived)) {}

std::optional<KyImageTiles::Cover> KyImageTiles::Want(const KyTileKey& key, double need, KyTileAtlas& atlas,
                                                      KyGlContext& context) {
  if (key.level < definition_.levelBegin || !Covers(key)) return std::nullopt;
  // Until a picture shows, its ancestors are wanted too, and more: each covers more of the view.
  double needHere = need;
  for (KyTileKey at = AncestorAt(key, definition_.levelEnd); at.level >= definition_.levelBegin;
       at = Parent(at)) {
    Tile& tile = tiles_[at];
    tile.wantedIn = frame_;
    tile.need = std::max(tile.need, needHere);
    if (const std::optional<KyTileAtlas::Slot> slot = SlotOf(tile, atlas, context)) return Cover{at, *slot};
    needHere *= kAncestorNeed;
    if (at.level == 0) break;
  }
  return std::nullopt;
}

int KyImageTiles::Request(int budget, double now) {
  now_ = now;
  std::vector<std::pair<double, KyTileKey>> waiting;
  int running = 0;
  for (auto& [key, tile] : tiles_) {
    const bool wanted = tile.wantedIn == frame_;
    if (!wanted) {  // the view has moved on
      tile.fetch.reset();
      tile.image.reset();
    }
    if (tile.fetch) ++running;
    if (wanted && !tile.fetch && !tile.bytes && tile.retryAt <= now) waiting.emplace_back(tile.need, key);
    tile.need = 0;
  }
  std::sort(waiting.begin(), waiting.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
  for (const auto& entry : waiting) {
    const KyTileKey key = entry.second;
    if (std::optional<std::string> bytes = source_.ReadAtOnce(key)) {
      Arrived(key, std::move(bytes), now);
      continue;
    }
    if (running >= budget) continue;
    tiles_[key].fetch = Platform::StartFetch(
        source_.AddressOf(key),
        [this, key](std::optional<std::string> bytes) { Arrived(key, std::move(bytes), now_); });
    ++running;
  }
  Trim();
  // A still scene draws no more frames by itself, and the pictures that waited for the GPU need one.
  if (std::exchange(uploadsLeft_, false)) arrived_();
  return running;
}

bool KyImageTiles::Covers(const KyTileKey& key) const {
  const KyTileBounds bounds = BoundsOf(definition_.grid, key);
  return bounds.west < definition_.east && bounds.east > definition_.west &&
         bounds.south < definition_.north && bounds.north > definition_.south;
}

void KyImageTiles::Arrived(const KyTileKey& key, std::optional<std::string> bytes, double now) {
  const auto found = tiles_.find(key);
  if (found == tiles_.end()) return;
  Tile& tile = found->second;
  const std::unique_ptr<Platform::Fetch> ended = std::move(tile.fetch);
  const std::string address = source_.AddressOf(key);
  if (bytes) tile.image = KyImgUtility::LoadImageData(*bytes, address, false);
  if (!tile.image) {
    tile.retryAt = now + std::min(kFirstRetrySeconds * std::exp2(tile.failures++), kLastRetrySeconds);
    if (!bytes) Platform::Report("cannot get the tile " + address);
    return;
  }
  if (ended) source_.Keep(key, *bytes);
  tile.failures = 0;
  tile.bytes = std::make_shared<const std::string>(std::move(*bytes));
  arrived_();
}

std::optional<KyTileAtlas::Slot> KyImageTiles::SlotOf(Tile& tile, KyTileAtlas& atlas, KyGlContext& context) {
  if (atlas.Holds(tile.slot)) {
    atlas.Use(tile.slot, frame_);
    return tile.slot;
  }
  if (!tile.bytes) return std::nullopt;
  if (uploads_ >= kMaxUploadsPerFrame) {
    uploadsLeft_ = true;
    return std::nullopt;
  }
  ++uploads_;
  KyImagePtr image = std::exchange(tile.image, nullptr);
  if (!image) image = KyImgUtility::LoadImageData(*tile.bytes, "a tile", false);
  const std::optional<KyTileAtlas::Slot> slot = image ? atlas.Store(context, *image, frame_) : std::nullopt;
  if (slot) tile.slot = *slot;
  return slot;
}

void KyImageTiles::Trim() {
  if (tiles_.size() <= kMaxTiles) return;
  std::vector<std::pair<unsigned, KyTileKey>> idle;
  for (const auto& [key, tile] : tiles_) {
    if (!tile.fetch && tile.wantedIn != frame_) idle.emplace_back(tile.wantedIn, key);
  }
  std::sort(idle.begin(), idle.end());
  const size_t excess = std::min(tiles_.size() - kMaxTiles, idle.size());
  for (size_t i = 0; i < excess; ++i) tiles_.erase(idle[i].second);
}

}  // namespace KyC
