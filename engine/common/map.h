#pragma once

#include <map>

namespace KyC {

// An ordered map, walked by positions in the order of its keys.
template <class Key, class Value>
class KyMap {
 public:
  using POSITION = typename std::map<Key, Value>::const_iterator;

  int GetCount() const { return static_cast<int>(entries_.size()); }

  bool Lookup(const Key& key, Value& value) const {
    const POSITION found = entries_.find(key);
    if (IsEOF(found)) return false;
    value = found->second;
    return true;
  }

  void SetAt(const Key& key, const Value& value) { entries_[key] = value; }
  Value& operator[](const Key& key) { return entries_[key]; }
  bool RemoveKey(const Key& key) { return entries_.erase(key) > 0; }
  void RemoveAll() { entries_.clear(); }

  POSITION GetStartPosition() const { return entries_.begin(); }
  bool IsEOF(POSITION position) const { return position == entries_.end(); }
  void GetNextAssoc(POSITION& position, Key& key, Value& value) const {
    key = position->first;
    value = position->second;
    ++position;
  }

 private:
  std::map<Key, Value> entries_;
};

}  // namespace KyC
