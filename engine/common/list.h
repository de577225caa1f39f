#pragma once

#include <list>
#include <stdexcept>

namespace KyC {

// A linked list, walked by positions: `for (auto at = GetHeadPosition(); !IsEOF(at);) use(GetNext(at));`
template <class T>
class KyList {
 public:
  using POSITION = typename std::list<T>::const_iterator;

  int GetCount() const { return static_cast<int>(elements_.size()); }
  POSITION GetHeadPosition() const { return elements_.begin(); }
  bool IsEOF(POSITION position) const { return position == elements_.end(); }

  const T& GetNext(POSITION& position) const { return *position++; }
  T& GetNext(POSITION& position) { return const_cast<T&>(*position++); }

  // An empty list answers a default value.
  T& GetTail() {
    static T none;
    return elements_.empty() ? none = T() : elements_.back();
  }

  POSITION AddHead(const T& element) { return Insert(elements_.begin(), element); }
  POSITION AddTail(const T& element) { return Insert(elements_.end(), element); }

  void RemoveAt(POSITION position) {
    if (!IsEOF(position)) elements_.erase(position);
  }
  T RemoveTail() {
    T tail = std::move(GetTail());
    if (!elements_.empty()) elements_.pop_back();
    return tail;
  }
  void RemoveAll() { elements_.clear(); }

 private:
  POSITION Insert(POSITION before, const T& element) {
    if (elements_.size() == elements_.max_size()) throw std::length_error("list<T> too long");
    return elements_.insert(before, element);
  }

  std::list<T> elements_;
};

}  // namespace KyC
