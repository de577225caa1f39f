#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/common/tracked.h"

namespace KyC {

// The elements that an animation container owns, in order: its pages, time lines, key frames, break points
// or effects. Each element tells the container of its changes. An index out of range finds, removes and moves
// nothing.
template <class T>
class KyOwnedList {
 public:
  // `changed` tells the owner that what it holds, or their order, changed.
  KyOwnedList(KyTracked& owner, std::function<void()> changed)
      : owner_(owner), changed_(std::move(changed)) {}
  KyOwnedList(const KyOwnedList&) = delete;
  KyOwnedList& operator=(const KyOwnedList&) = delete;
  ~KyOwnedList() = default;

  int GetCount() const { return static_cast<int>(items_.size()); }
  T* GetAt(std::int64_t index) const { return Has(index) ? At(index)->get() : nullptr; }
  T* GetHead() const { return items_.empty() ? nullptr : items_.front().get(); }
  T* GetTail() const { return items_.empty() ? nullptr : items_.back().get(); }
  const std::vector<std::unique_ptr<T>>& Items() const { return items_; }

  // Takes the element in before the index, or at the end for an index past it. Null is refused.
  bool InsertAt(std::int64_t index, std::unique_ptr<T>& item) {
    if (!item) return false;
    item->SetOwner(&owner_);
    items_.insert(index < 0 || index > GetCount() ? items_.end() : At(index), std::move(item));
    changed_();
    return true;
  }
  bool AddToTail(std::unique_ptr<T>& item) { return InsertAt(GetCount(), item); }
  bool AddToHead(std::unique_ptr<T>& item) { return InsertAt(0, item); }

  // Removing deletes the element.
  bool RemoveAt(std::int64_t index) {
    if (!Has(index)) return false;
    items_.erase(At(index));
    changed_();
    return true;
  }
  bool RemoveTail() { return RemoveAt(GetCount() - 1); }
  bool RemoveHead() { return RemoveAt(0); }
  void RemoveAll() {
    if (items_.empty()) return;
    items_.clear();
    changed_();
  }

  void MoveTo(std::int64_t from, std::int64_t to) {
    if (!Has(from) || !Has(to) || from == to) return;
    std::unique_ptr<T> moved = std::move(*At(from));
    items_.erase(At(from));
    items_.insert(At(to), std::move(moved));
    changed_();
  }

 private:
  bool Has(std::int64_t index) const { return index >= 0 && index < GetCount(); }
  // For an index from 0 to the count.
  auto At(std::int64_t index) { return items_.begin() + static_cast<std::ptrdiff_t>(index); }
  auto At(std::int64_t index) const { return items_.begin() + static_cast<std::ptrdiff_t>(index); }

  KyTracked& owner_;
  std::function<void()> changed_;
  std::vector<std::unique_ptr<T>> items_;
};

}  // namespace KyC
