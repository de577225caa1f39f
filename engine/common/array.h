#pragma once

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "engine/common/library_export.h"

namespace KyC {

// A growable array with signed indexes. With a growth step above 0 its capacity grows by that step.
template <class T>
class KyArray {
 public:
  // Written out rather than defaulted, so that the Windows library can export each instance's own.
  KY_EXPORT KyArray() {}  // NOLINT(modernize-use-equals-default): exported, as above
  explicit KyArray(int growthStep) : growthStep_(growthStep) {}
  KY_EXPORT KyArray(const KyArray& other) : elements_(other.elements_), growthStep_(other.growthStep_) {}
  KY_EXPORT KyArray& operator=(const KyArray& other) {
    elements_ = other.elements_;
    growthStep_ = other.growthStep_;
    return *this;
  }
  KyArray(KyArray&&) noexcept = default;
  KyArray& operator=(KyArray&&) noexcept = default;
  KY_EXPORT ~KyArray() {}  // NOLINT(modernize-use-equals-default): exported, as above

  KY_EXPORT int GetSize() const { return static_cast<int>(elements_.size()); }
  int GetCapacity() const { return static_cast<int>(elements_.capacity()); }
  KY_EXPORT T* GetData() { return elements_.empty() ? nullptr : elements_.data(); }

  KY_EXPORT T GetAt(int index) const { return (*this)[index]; }
  KY_EXPORT T& operator[](int index) { return elements_[Checked(index)]; }
  KY_EXPORT const T& operator[](int index) const { return elements_[Checked(index)]; }

  // By value, since the element may be one of this array's own.
  KY_EXPORT int Add(T element) {
    if (growthStep_ > 0 && GetSize() == GetCapacity()) elements_.reserve(elements_.capacity() + growthStep_);
    elements_.push_back(std::move(element));
    return GetSize() - 1;
  }

  KY_EXPORT void SetSize(int size) {
    if (growthStep_ > 0 && size > GetCapacity()) {
      elements_.reserve(elements_.capacity() + static_cast<size_t>(growthStep_) * (size / growthStep_ + 1));
    }
    elements_.resize(size);
  }

  // Answers how many elements went.
  KY_EXPORT int RemoveAt(int index, int count) {
    if (index < 0 || index >= GetSize() || count <= 0) return 0;
    count = std::min(count, GetSize() - index);
    elements_.erase(elements_.begin() + index, elements_.begin() + index + count);
    return count;
  }

  KY_EXPORT void InsertAt(int index, const T* source, int count) {
    if (!source || count <= 0) return;
    elements_.insert(elements_.begin() + std::clamp(index, 0, GetSize()), source, source + count);
  }

  KY_EXPORT void RemoveAll() {
    elements_.clear();
    FreeExtra();
  }
  KY_EXPORT void FreeExtra() { elements_.shrink_to_fit(); }

 private:
  size_t Checked(int index) const {
    if (index < 0 || index >= GetSize()) throw std::out_of_range("invalid vector<T> subscript");
    return index;
  }

  std::vector<T> elements_;
  int growthStep_ = 0;
};

}  // namespace KyC
