#pragma once

#include <memory>

#include "engine/common/counted.h"

// How every wrapper holds its engine object: owned, borrowed, or not at all. Owning a counted object means
// holding a reference on it. A borrowed object that is destroyed leaves the holder empty.
template <class T>
class Holder {
 public:
  using Owner = std::conditional_t<std::is_base_of_v<KyC::KyCounted, T>, KyC::KyRef<T>, std::unique_ptr<T>>;

  Holder() = default;
  explicit Holder(Owner object) : owned_(std::move(object)) {}

  template <class Kind = T, class... Arguments>
  static Holder Make(Arguments&&... arguments) {
    return Holder(Owner(new Kind(std::forward<Arguments>(arguments)...)));
  }

  static Holder Borrow(T* object) {
    Holder holder;
    holder.borrowed_ = object;
    return holder;
  }

  T* Get() const { return owned_ ? owned_.get() : borrowed_.Get(); }

 private:
  Owner owned_;
  KyC::KyHandle<T> borrowed_;
};
