/*
 * Stores tiles as files named by a hash of their address. Keep brings an index of the folder up to
 * date, writes the file, enters it and then removes the oldest files until the total fits. Read
 * goes straight to the file and leaves the index alone, so reading a tile does not make it
 * younger.
 */
#include "engine/render/tiles/tile_cache.h"

#include <cstdio>
#include <filesystem>
#include <map>
#include <system_error>

#include "engine/common/file.h"

namespace KyC::KyTileCache {
namespace {

namespace fs = std::filesystem;

bool InUse() { return KyFile::m_bNetCacheUsing && !KyFile::m_strAppCachePath.IsEmpty(); }

fs::path Folder() { return PathOfUtf8(KyFile::m_strAppCachePath.Bytes()) / "Tiles"; }

fs::path FileOf(const std::string& address) {
  std::uint64_t hash = 14695981039346656037u;  // 64-bit FNV-1a
  // The cast keeps bytes from 0x80 up from being sign-extended, which would give other names where
  // char is signed.
  for (const char c : address) hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211u;
  char name[32];
  std::snprintf(name, sizeof name, "%016llx.tile", static_cast<unsigned long long>(hash));
  return Folder() / name;
}

// What the folder holds, oldest first: learnt from the folder when it is first needed or was cleared, and
// then kept up to date as tiles are kept.
class Index {
 public:
  void Add(const fs::path& file, std::uintmax_t size) {
    // A file written again must not be counted twice; it gets a new number and so becomes the
    // newest.
    Forget(file);
    byFile_[file] = {++kept_, size};
    byAge_[kept_] = file;
    bytes_ += size;
  }
  void TrimTo(std::uintmax_t most) {
    while (bytes_ > most && !byAge_.empty()) {
      // A copy, because Forget erases the entry that holds the path.
      const fs::path oldest = byAge_.begin()->second;
      Forget(oldest);
      // A file that cannot be removed still leaves the index, so the loop comes to an end.
      std::error_code ignored;
      fs::remove(oldest, ignored);
    }
  }
  // From the folder, if it is not the one known.
  void Follow(const fs::path& folder) {
    std::error_code error;
    // The directory is checked each time too, so that a cleared folder does not leave the index
    // counting files that are gone.
    if (folder == folder_ && fs::is_directory(folder, error)) return;
    *this = {};
    folder_ = folder;
    // Sorted by time before Add numbers them; a multimap, since several files may have the same
    // time.
    std::multimap<fs::file_time_type, std::pair<fs::path, std::uintmax_t>> found;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
      if (entry.is_regular_file(error))
        found.emplace(entry.last_write_time(error), std::pair(entry.path(), entry.file_size(error)));
    }
    for (const auto& [time, file] : found) Add(file.first, file.second);
  }

 private:
  void Forget(const fs::path& file) {
    const auto known = byFile_.find(file);
    if (known == byFile_.end()) return;
    bytes_ -= known->second.second;
    byAge_.erase(known->second.first);
    byFile_.erase(known);
  }

  fs::path folder_;
  std::map<fs::path, std::pair<std::uint64_t, std::uintmax_t>> byFile_;  // when kept, and the size
  std::map<std::uint64_t, fs::path> byAge_;
  std::uint64_t kept_ = 0;
  std::uintmax_t bytes_ = 0;
};

// One for the process, as the folder is shared.
Index& TheIndex() {
  static Index index;
  return index;
}

}  // namespace

std::optional<std::string> Read(const std::string& address) {
  if (!InUse()) return std::nullopt;
  return KyFile::ReadLocal(Utf8OfPath(FileOf(address)));
}

void Keep(const std::string& address, const std::string& bytes) {
  if (!InUse()) return;
  Index& index = TheIndex();
  index.Follow(Folder());
  const fs::path file = FileOf(address);
  // Only a file that was written is counted.
  if (!KyFile::Write(Utf8OfPath(file), bytes)) return;
  index.Add(file, bytes.size());
  // The new file is the newest, so it goes only if it alone exceeds the limit.
  index.TrimTo(kMaxBytes);
}

}  // namespace KyC::KyTileCache
