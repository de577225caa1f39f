/*
 * Turns a tile's key into an address, by filling in a template or by building a folder path, and
 * uses that address both to read and to keep the bytes. The start of netPath_ alone decides
 * whether the network cache or a local file serves a tile.
 */
#include "engine/render/tiles/tile_source.h"

#include "engine/common/file.h"
#include "engine/render/tiles/tile_cache.h"

namespace KyC {
namespace {

// The search resumes after the inserted text, so a replacement that contained the pattern could
// not loop forever.
void ReplaceAll(std::string& text, std::string_view from, const std::string& to) {
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
}

}  // namespace

KyTileSource::KyTileSource(const KyTileDefinition& definition)
    : netPath_(definition.netPath), fileExt_(definition.fileExt) {
  if (!fileExt_.empty() && fileExt_.front() == '.') fileExt_.erase(0, 1);
}

std::string KyTileSource::AddressOf(const KyTileKey& key) const {
  const std::string z = std::to_string(key.level);
  const std::string x = std::to_string(key.column);
  const std::string y = std::to_string(key.row);
  std::string address = netPath_;
  // Only {z} marks a template. Without it, "tiles" with the extension "png" gives
  // "tiles/3/5/2.png" for level 3, column 5, row 2.
  if (address.find("{z}") == std::string::npos) {
    if (!address.empty() && address.back() != '/') address += '/';
    return address + z + '/' + x + '/' + y + '.' + fileExt_;
  }
  ReplaceAll(address, "{z}", z);
  ReplaceAll(address, "{x}", x);
  ReplaceAll(address, "{y}", y);
  return address;
}

std::optional<std::string> KyTileSource::ReadAtOnce(const KyTileKey& key) const {
  const std::string address = AddressOf(key);
  return IsRemote() ? KyTileCache::Read(address) : KyFile::ReadLocal(address);
}

void KyTileSource::Keep(const KyTileKey& key, const std::string& bytes) const {
  if (IsRemote()) KyTileCache::Keep(AddressOf(key), bytes);
}

bool KyTileSource::IsRemote() const {
  return netPath_.starts_with("http://") || netPath_.starts_with("https://");
}

}  // namespace KyC
