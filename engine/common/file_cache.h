#pragma once

#include <functional>
#include <map>
#include <memory>

#include "engine/common/file.h"

namespace KyC {

// What has been made from files, by path. A file is read once, also one that could not be used, until it is
// written again.
template <class T>
class KyFileCache {
 public:
  // Answers null, after reporting why, for bytes that it cannot use.
  using Decode = std::function<std::shared_ptr<T>(const std::string& bytes, const KyString& path)>;

  explicit KyFileCache(Decode decode) : decode_(std::move(decode)) {}

  // Null for a file that is missing or damaged.
  std::shared_ptr<T> Get(const KyString& path) {
    const auto [found, isNew] = entries_.try_emplace(path);
    Entry& entry = found->second;
    if (!isNew && entry.checked) return entry.made;

    const std::uint64_t version = KyFile::GetVersion(path);
    if (isNew || version != entry.version) {
      const std::optional<std::string> bytes = KyFile::Read(path);
      entry.made = bytes ? decode_(*bytes, path) : nullptr;
    }
    entry.version = version;
    entry.checked = true;
    return entry.made;
  }

  // Between two rounds of work: files may have changed, and what no one else holds may have to go.
  void Expire() {
    constexpr size_t kMaxEntries = 256;
    if (entries_.size() > kMaxEntries) {
      // An entry for a file that could not be used holds nothing, so no one else holds it either.
      std::erase_if(entries_, [](const auto& entry) { return entry.second.made.use_count() <= 1; });
    }
    for (auto& [path, entry] : entries_) entry.checked = false;
  }

 private:
  struct Entry {
    std::shared_ptr<T> made;
    std::uint64_t version = 0;
    bool checked = false;
  };

  Decode decode_;
  std::map<KyString, Entry> entries_;
};

}  // namespace KyC
