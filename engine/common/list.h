#pragma once

#include <list>
#include <stdexcept>

#include "engine/common/library_export.h"

namespace KyC {

// A linked list, walked by positions: `for (auto at = GetHeadPosition(); !IsEOF(at);) use(GetNext(at));`
template <class T>
class KyList {
 public:
  using POSITION = typename std::list<T>::const_iterator;

  // Written out rather than defaulted, so that the Windows library can export each instance's own.
  KY_EXPORT KyList() {}  // NOLINT(modernize-use-equals-default): exported, as above
  KY_EXPORT KyList(const KyList& other) : elements_(other.elements_) {}
  KY_EXPORT KyList& operator=(const KyList& other) {
    elements_ = other.elements_;
    return *this;
  }
  KyList(KyList&&) noexcept = default;
  KyList& operator=(KyList&&) noexcept = default;
  KY_EXPORT ~KyList() {}  // NOLINT(modernize-use-equals-default): exported, as above

  KY_EXPORT int GetCount() const { return static_cast<int>(elements_.size()); }
  KY_EXPORT POSITION GetHeadPosition() const { return elements_.begin(); }
  KY_EXPORT bool IsEOF(POSITION position) const { return position == elements_.end(); }

  KY_EXPORT const T& GetNext(POSITION& position) const { return *position++; }
  KY_EXPORT T& GetNext(POSITION& position) { return const_cast<T&>(*position++); }

  // An empty list answers a default value.
  KY_EXPORT T& GetTail() {
    static T none;
    return elements_.empty() ? none = T() : elements_.back();
  }

  KY_EXPORT POSITION AddHead(const T& element) { return Insert(elements_.begin(), element); }
  KY_EXPORT POSITION AddTail(const T& element) { return Insert(elements_.end(), element); }

  KY_EXPORT void RemoveAt(POSITION position) {
    if (!IsEOF(position)) elements_.erase(position);
  }
  KY_EXPORT T RemoveTail() {
    T tail = std::move(GetTail());
    if (!elements_.empty()) elements_.pop_back();
    return tail;
  }
  KY_EXPORT void RemoveAll() { elements_.clear(); }

 private:
  POSITION Insert(POSITION before, const T& element) {
    if (elements_.size() == elements_.max_size()) throw std::length_error("list<T> too long");
    return elements_.insert(before, element);
  }

  std::list<T> elements_;
};

}  // namespace KyC
