/*
 * Keeps a record of each tile asked for and gets its bytes from disk, cache or network, the most
 * needed first. Want marks a tile for the current frame, Request starts fetches for the marked
 * ones and lets go of fetches no longer wanted, Arrived takes the outcome of either way of
 * reading, and Trim bounds the map. They share tiles_ and frame_, so a frame's Want calls have to
 * come before its Request.
 */
#include "engine/render/tiles/tile_requests.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/render/tiles/tile_grid.h"
#include "platform/system.h"

namespace KyC {
namespace {

constexpr double kFirstRetrySeconds = 2;
constexpr double kLastRetrySeconds = 300;

}  // namespace

KyTileRequests::KyTileRequests(const KyTileDefinition& definition, size_t maxTiles, Accept accept, Drop drop)
    : definition_(definition),
      source_(definition),
      maxTiles_(maxTiles),
      accept_(std::move(accept)),
      drop_(std::move(drop)) {}

bool KyTileRequests::Reaches(const KyTileKey& key) const {
  const KyTileBounds bounds = BoundsOf(definition_.grid, key);
  return bounds.west < definition_.east && bounds.east > definition_.west &&
         bounds.south < definition_.north && bounds.north > definition_.south;
}

bool KyTileRequests::Want(const KyTileKey& key, double need) {
  // The lookup makes the record on first asking; within a frame the greatest need wins.
  Tile& tile = tiles_[key];
  tile.wantedIn = frame_;
  tile.need = std::max(tile.need, need);
  return tile.arrived;
}

int KyTileRequests::Request(int budget, double now) {
  now_ = now;
  std::vector<std::pair<double, KyTileKey>> waiting;
  int running = 0;
  for (auto& [key, tile] : tiles_) {
    const bool wanted = tile.wantedIn == frame_;
    if (tile.fetch && !wanted) tile.fetch.reset();  // the view has moved on
    if (tile.fetch) ++running;
    if (wanted && !tile.fetch && !tile.arrived && tile.retryAt <= now) waiting.emplace_back(tile.need, key);
    tile.need = 0;
  }
  std::sort(waiting.begin(), waiting.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
  for (const auto& entry : waiting) {
    const KyTileKey key = entry.second;
    if (std::optional<std::string> bytes = source_.ReadAtOnce(key)) {
      Arrived(key, std::move(bytes), now);
      continue;
    }
    // Reading at once takes no place in the budget, so the loop goes on past a full one.
    if (running >= budget) continue;
    tiles_[key].fetch = Platform::StartFetch(
        source_.AddressOf(key),
        [this, key](std::optional<std::string> bytes) { Arrived(key, std::move(bytes), now_); });
    ++running;
  }
  Trim();
  return running;
}

void KyTileRequests::Arrived(const KyTileKey& key, std::optional<std::string> bytes, double now) {
  const auto found = tiles_.find(key);
  if (found == tiles_.end()) return;
  Tile& tile = found->second;
  // Leaves the record without a fetch, so the tile no longer counts as running. Null for bytes
  // read at once, which are therefore not kept again below.
  const std::unique_ptr<Platform::Fetch> ended = std::move(tile.fetch);
  const std::string address = source_.AddressOf(key);
  // A file in a folder is held to what a fetch may bring.
  if (bytes && bytes->size() > Platform::kMaxFetchBytes) {
    Platform::Report("the tile " + address + " is too large");
    bytes.reset();
  } else if (!bytes) {
    Platform::Report("cannot get the tile " + address);
  }
  if (!bytes || !accept_(key, *bytes, address)) {
    // The wait doubles with each failure in a row: 2 seconds, 4, 8, up to 256 on the eighth, then
    // 300.
    tile.retryAt = now + std::min(kFirstRetrySeconds * std::exp2(tile.failures++), kLastRetrySeconds);
    return;
  }
  if (ended) source_.Keep(key, *bytes);
  tile.failures = 0;
  tile.arrived = true;
}

void KyTileRequests::Trim() {
  if (tiles_.size() <= maxTiles_) return;
  std::vector<std::pair<unsigned, KyTileKey>> idle;
  for (const auto& [key, tile] : tiles_) {
    if (!tile.fetch && tile.wantedIn != frame_) idle.emplace_back(tile.wantedIn, key);
  }
  std::sort(idle.begin(), idle.end());
  // With 130 tiles, a limit of 100 and 20 idle, just the 20 go: wanted tiles may hold the map over
  // its limit.
  const size_t excess = std::min(tiles_.size() - maxTiles_, idle.size());
  for (size_t i = 0; i < excess; ++i) {
    const KyTileKey key = idle[i].second;
    const bool held = tiles_[key].arrived;
    tiles_.erase(key);
    if (held) drop_(key);
  }
}

}  // namespace KyC
