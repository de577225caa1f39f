#pragma once

#include <cstdint>
#include <memory>
#include <utility>

#include "engine/common/tracked.h"

namespace KyC {

// An object with several owners, deleted with its last KyRef.
class KyCounted : public KyTracked {
 public:
  KyCounted() = default;
  KyCounted(const KyCounted& other) : KyTracked(other) {}
  KyCounted& operator=(const KyCounted& other) {
    KyTracked::operator=(other);
    return *this;
  }
  ~KyCounted() override = default;

  void AddRef() const { ++references_; }
  // Answers whether a reference is left.
  bool DecRef() const { return --references_ > 0; }
  std::int64_t GetRef() const { return references_; }

 private:
  friend void intrusive_ptr_add_ref(const KyCounted* object) { object->AddRef(); }
  friend void intrusive_ptr_release(const KyCounted* object) {
    if (!object->DecRef()) delete object;
  }

  mutable int references_ = 0;
};

template <class T>
using KyRef = boost::intrusive_ptr<T>;

// The pointer that owns a T.
template <class T>
using KyOwner = std::conditional_t<std::is_base_of_v<KyCounted, T>, KyRef<T>, std::unique_ptr<T>>;

template <class T, class... Arguments>
KyRef<T> MakeRef(Arguments&&... arguments) {
  return KyRef<T>(new T(std::forward<Arguments>(arguments)...));
}

}  // namespace KyC
