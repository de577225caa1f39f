#pragma once

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "engine/render/tiles/tile_grid.h"
#include "engine/render/tiles/tile_source.h"
#include "platform/network.h"
#include "platform/system.h"

namespace KyC {

// The tiles of one definition that the ground wants: asked for a bounded number at a time and the most needed
// first, dropped once the view has left them, and kept up to a bounded number. A tile that cannot be had is
// asked for again only after a while, twice as long each time.
//
// `Held` is what a tile holds once its bytes have come: it converts to false until then.
template <class Held>
class KyTileStream {
 public:
  struct Hooks {
    // What the tile holds, made of the bytes that came from its address; false if they are of no use.
    std::function<Held(const std::string& address, const std::string& bytes)> take;
    // A tile that came or was let go.
    std::function<void(const KyTileKey& key)> arrived;
    std::function<void(const KyTileKey& key)> dropped = [](const KyTileKey&) {};
    // A tile that came and that this frame did not want: it may let go of what it can make again.
    std::function<void(Held& held)> unwanted = [](Held&) {};
  };

  KyTileStream(const KyTileDefinition& definition, size_t maxTiles, Hooks hooks)
      : definition_(definition), source_(definition), maxTiles_(maxTiles), hooks_(std::move(hooks)) {}
  KyTileStream(const KyTileStream&) = delete;
  KyTileStream& operator=(const KyTileStream&) = delete;
  ~KyTileStream() = default;

  const KyTileDefinition& GetDefinition() const { return definition_; }

  // Wants the tile, or the one over it at the definition's last level, and, until `ready` accepts one, its
  // ancestors, each more than the one below since it covers more of the view. Answers the one accepted.
  // Nothing above the definition's first level, outside its bounds, or where no tile is ready yet.
  template <class Ready>
  std::optional<KyTileKey> Want(const KyTileKey& key, double need, Ready ready) {
    if (key.level < definition_.levelBegin || !Covers(key)) return std::nullopt;
    for (KyTileKey at = AncestorAt(key, definition_.levelEnd); at.level >= definition_.levelBegin;
         at = Parent(at)) {
      Tile& tile = tiles_[at];
      tile.wantedIn = frame_;
      tile.need = std::max(tile.need, need);
      if (tile.held && ready(tile.held)) return at;
      need *= kAncestorNeed;
      if (at.level == 0) break;
    }
    return std::nullopt;
  }

  // Wants just that tile, which is one of the definition's levels. Answers what it holds, if it has come.
  const Held* WantAlone(const KyTileKey& key, double need) {
    if (key.level < definition_.levelBegin || key.level > definition_.levelEnd || !Covers(key))
      return nullptr;
    Tile& tile = tiles_[key];
    tile.wantedIn = frame_;
    tile.need = std::max(tile.need, need);
    return tile.held ? &tile.held : nullptr;
  }

  // Whether the tile, of any level, reaches into the definition's bounds.
  bool Covers(const KyTileKey& key) const {
    const KyTileBounds bounds = BoundsOf(definition_.grid, key);
    return bounds.west < definition_.east && bounds.east > definition_.west &&
           bounds.south < definition_.north && bounds.north > definition_.south;
  }

  // What the tile holds, if it has come.
  const Held* Find(const KyTileKey& key) const {
    const auto found = tiles_.find(key);
    return found != tiles_.end() && found->second.held ? &found->second.held : nullptr;
  }

  // Begins the next frame.
  void NextFrame(unsigned frame) { frame_ = frame; }

  // After a frame: starts the most needed of the requests that it wanted, as far as `budget` goes, drops
  // those it no longer needs, and trims the cache. Answers the requests still running.
  int Request(int budget, double now) {
    now_ = now;
    std::vector<std::pair<double, KyTileKey>> waiting;
    int running = 0;
    for (auto& [key, tile] : tiles_) {
      const bool wanted = tile.wantedIn == frame_;
      if (!wanted) {  // the view has moved on
        tile.fetch.reset();
        if (tile.held) hooks_.unwanted(tile.held);
      }
      if (tile.fetch) ++running;
      if (wanted && !tile.fetch && !tile.held && tile.retryAt <= now) waiting.emplace_back(tile.need, key);
      tile.need = 0;
    }
    std::sort(waiting.begin(), waiting.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    for (const auto& entry : waiting) {
      const KyTileKey key = entry.second;
      if (std::optional<std::string> bytes = source_.ReadAtOnce(key)) {
        Arrived(key, std::move(bytes));
        continue;
      }
      if (running >= budget) continue;
      tiles_[key].fetch = Platform::StartFetch(
          source_.AddressOf(key),
          [this, key](std::optional<std::string> bytes) { Arrived(key, std::move(bytes)); });
      ++running;
    }
    Trim();
    return running;
  }

 private:
  static constexpr double kFirstRetrySeconds = 2;
  static constexpr double kLastRetrySeconds = 300;
  static constexpr double kAncestorNeed = 1.5;

  struct Tile {
    Held held{};
    std::unique_ptr<Platform::Fetch> fetch;
    double retryAt = 0;  // after a failure
    int failures = 0;
    unsigned wantedIn = 0;  // frame
    double need = 0;
  };

  static KyTileKey Parent(const KyTileKey& key) { return {key.level - 1, key.column / 2, key.row / 2}; }
  static KyTileKey AncestorAt(KyTileKey key, int level) {
    while (key.level > level) key = Parent(key);
    return key;
  }

  void Arrived(const KyTileKey& key, std::optional<std::string> bytes) {
    const auto found = tiles_.find(key);
    if (found == tiles_.end()) return;
    Tile& tile = found->second;
    const std::unique_ptr<Platform::Fetch> ended = std::move(tile.fetch);
    const std::string address = source_.AddressOf(key);
    if (bytes && bytes->size() <= Platform::kMaxFetchBytes) tile.held = hooks_.take(address, *bytes);
    if (!tile.held) {
      tile.retryAt = now_ + std::min(kFirstRetrySeconds * std::exp2(tile.failures++), kLastRetrySeconds);
      if (!bytes) Platform::Report("cannot get the tile " + address);
      return;
    }
    if (ended) source_.Keep(key, *bytes);
    tile.failures = 0;
    hooks_.arrived(key);
  }

  void Trim() {
    if (tiles_.size() <= maxTiles_) return;
    std::vector<std::pair<unsigned, KyTileKey>> idle;
    for (const auto& [key, tile] : tiles_) {
      if (!tile.fetch && tile.wantedIn != frame_) idle.emplace_back(tile.wantedIn, key);
    }
    std::sort(idle.begin(), idle.end());
    const size_t excess = std::min(tiles_.size() - maxTiles_, idle.size());
    for (size_t i = 0; i < excess; ++i) {
      const auto found = tiles_.find(idle[i].second);
      const bool held = static_cast<bool>(found->second.held);
      tiles_.erase(found);
      if (held) hooks_.dropped(idle[i].second);
    }
  }

  KyTileDefinition definition_;
  KyTileSource source_;
  size_t maxTiles_;
  Hooks hooks_;
  std::map<KyTileKey, Tile> tiles_;
  unsigned frame_ = 0;
  double now_ = 0;
};

}  // namespace KyC
