#pragma once

#include <memory>

#include "engine/render/tiles/tile_atlas.h"
#include "engine/render/tiles/tile_stream.h"

namespace KyC {

// The pictures of one image-tile layer: asked for as the surface needs them, a bounded number at a time and
// the most needed first, and kept in a bounded cache. A tile that cannot be had leaves its parent showing and
// is asked for again only after a while.
class KyImageTiles {
 public:
  // `arrived` is told of each picture that arrives.
  KyImageTiles(const KyTileDefinition& definition, std::function<void()> arrived);

  KyTileGrid GetGrid() const { return stream_.GetDefinition().grid; }

  // A picture that covers the tile: its own, or else that of the nearest ancestor that has arrived. Asks for
  // the tile itself if it is missing. Nothing where neither it nor any ancestor has a picture yet.
  struct Cover {
    KyTileKey key;
    KyTileAtlas::Slot slot;
  };
  std::optional<Cover> Want(const KyTileKey& key, double need, KyTileAtlas& atlas, KyGlContext& context);

  // After a frame: starts the most needed of the requests that it asked for, as far as `budget` goes, drops
  // those it no longer needs, and trims the cache. Answers the requests still running.
  int Request(int budget, double now);
  // Begins the next frame.
  void NextFrame(unsigned frame) {
    frame_ = frame;
    uploads_ = 0;
    stream_.NextFrame(frame);
  }

 private:
  struct Picture {
    std::shared_ptr<const std::string>
        bytes;         // as they came, to show the tile again once the atlas let it go
    KyImagePtr image;  // until it is in the atlas
    KyTileAtlas::Slot slot;
    explicit operator bool() const { return bytes != nullptr; }
  };

  static Picture Decode(const std::string& address, const std::string& bytes);
  std::optional<KyTileAtlas::Slot> SlotOf(Picture& picture, KyTileAtlas& atlas, KyGlContext& context);

  std::function<void()> arrived_;
  KyTileStream<Picture> stream_;
  unsigned frame_ = 0;
  int uploads_ = 0;  // in this frame
  bool uploadsLeft_ = false;
};

}  // namespace KyC
