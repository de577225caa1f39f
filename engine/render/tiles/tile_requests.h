#pragma once

#include <functional>
#include <map>
#include <memory>

#include "engine/render/tiles/tile_source.h"
#include "platform/network.h"

namespace KyC {

// Requests in flight at once, over all the layers of a scene that show tiles of one kind.
inline constexpr int kMaxTileRequests = 18;

// How the tiles of one layer are asked for, whatever they hold. Each tile that a frame wants is read at once
// where it lies on this machine, or else fetched, a bounded number at a time and the most needed first; the
// fetch of one that the view has left is dropped. One that cannot be had is asked for again only after a
// while, twice as long each time. A bounded number are kept, and those that the frames wanted longest ago go
// first.
class KyTileRequests {
 public:
  // Reads the bytes of a tile that came from the address, and keeps what they hold: false, with the reason
  // reported, if they hold nothing that it can use.
  using Accept =
      std::function<bool(const KyTileKey& key, const std::string& bytes, const std::string& address)>;
  // Told of each tile that is let go, so that what it held goes too.
  using Drop = std::function<void(const KyTileKey& key)>;

  KyTileRequests(const KyTileDefinition& definition, size_t maxTiles, Accept accept, Drop drop);
  KyTileRequests(const KyTileRequests&) = delete;

  const KyTileDefinition& GetDefinition() const { return definition_; }
  // Whether the tile, of any level, reaches into the definition's bounds.
  bool Reaches(const KyTileKey& key) const;
  // Whether it is one of the definition's tiles: it reaches into its bounds, at or below its first level.
  bool Covers(const KyTileKey& key) const { return key.level >= definition_.levelBegin && Reaches(key); }

  // Begins the next frame.
  void NextFrame(unsigned frame) { frame_ = frame; }
  // Asks for the tile in this frame; `need` ranks it among the others. Answers whether it has arrived.
  bool Want(const KyTileKey& key, double need);
  // After a frame: starts the most needed of the requests that it asked for, as far as `budget` goes, drops
  // those it no longer needs, and lets go of tiles beyond the bound. Answers the requests still running.
  int Request(int budget, double now);

 private:
  struct Tile {
    std::unique_ptr<Platform::Fetch> fetch;
    bool arrived = false;
    double retryAt = 0;  // after a failure
    int failures = 0;
    unsigned wantedIn = 0;  // frame
    double need = 0;
  };

  void Arrived(const KyTileKey& key, std::optional<std::string> bytes, double now);
  void Trim();

  KyTileDefinition definition_;
  KyTileSource source_;
  size_t maxTiles_;
  Accept accept_;
  Drop drop_;
  std::map<KyTileKey, Tile> tiles_;
  unsigned frame_ = 0;
  double now_ = 0;
};

}  // namespace KyC
