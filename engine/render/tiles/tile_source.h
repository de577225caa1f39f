#pragma once

#include <optional>
#include <string>

#include "engine/render/surface/tile_key.h"
#include "engine/render/tiles/tile_definition.h"

namespace KyC {

// Where a definition's tiles are: the address of each, and those that can be read at once.
class KyTileSource {
 public:
  explicit KyTileSource(const KyTileDefinition& definition);

  // A URL or a path.
  std::string AddressOf(const KyTileKey& key) const;
  // The tile's bytes if they are on this machine: in a folder that the definition names, or in the network
  // cache while it is in use. Anything else has to be fetched from the address.
  std::optional<std::string> ReadAtOnce(const KyTileKey& key) const;
  // Keeps fetched bytes in the network cache, if it is in use.
  void Keep(const KyTileKey& key, const std::string& bytes) const;

 private:
  bool IsRemote() const;

  std::string netPath_;
  std::string fileExt_;
};

}  // namespace KyC
