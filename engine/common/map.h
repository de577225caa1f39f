#pragma once

#include <map>

#include "engine/common/library_export.h"

namespace KyC {

// An ordered map, walked by positions in the order of its keys.
template <class Key, class Value>
class KyMap {
 public:
  using POSITION = typename std::map<Key, Value>::const_iterator;

  // Written out rather than defaulted, so that the Windows library can export each instance's own.
  KY_EXPORT KyMap() {}  // NOLINT(modernize-use-equals-default): exported, as above
  KY_EXPORT KyMap(const KyMap& other) : entries_(other.entries_) {}
  KY_EXPORT KyMap& operator=(const KyMap& other) {
    entries_ = other.entries_;
    return *this;
  }
  KyMap(KyMap&&) noexcept = default;
  KyMap& operator=(KyMap&&) noexcept = default;
  KY_EXPORT ~KyMap() {}  // NOLINT(modernize-use-equals-default): exported, as above

  KY_EXPORT int GetCount() const { return static_cast<int>(entries_.size()); }

  KY_EXPORT bool Lookup(const Key& key, Value& value) const {
    const auto found = entries_.find(key);
    if (IsEOF(found)) return false;
    value = found->second;
    return true;
  }

  KY_EXPORT void SetAt(const Key& key, const Value& value) { entries_[key] = value; }
  KY_EXPORT Value& operator[](const Key& key) { return entries_[key]; }
  KY_EXPORT bool RemoveKey(const Key& key) { return entries_.erase(key) > 0; }
  KY_EXPORT void RemoveAll() { entries_.clear(); }

  KY_EXPORT POSITION GetStartPosition() const { return entries_.begin(); }
  KY_EXPORT bool IsEOF(POSITION position) const { return position == entries_.end(); }
  KY_EXPORT void GetNextAssoc(POSITION& position, Key& key, Value& value) const {
    key = position->first;
    value = position->second;
    ++position;
  }

 private:
  std::map<Key, Value> entries_;
};

}  // namespace KyC
