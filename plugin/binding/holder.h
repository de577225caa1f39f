#pragma once

#include <memory>

#include "engine/common/counted.h"

// How every wrapper holds its engine object: owned, shared, borrowed, or not at all. Owning a counted object
// means holding a reference on it. A borrowed object that is destroyed leaves the holder empty.
template <class T>
class Holder {
 public:
  using Owner = KyC::KyOwner<T>;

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

  // With others that hold it too, the last of which frees it.
  static Holder Share(std::shared_ptr<T> object) {
    Holder holder;
    holder.shared_ = std::move(object);
    return holder;
  }

  // For an object that the engine hands out: a reference if it is counted, else a loan.
  static Holder Of(T* object) {
    if constexpr (std::is_base_of_v<KyC::KyCounted, T>) {
      return Holder(Owner(object));
    } else {
      return Borrow(object);
    }
  }

  // Gives the owned object to `take`, which is handed the owner and answers whether it took it; from then on
  // the holder borrows it. What the holder only borrows or shares is not given.
  template <class Take>
  bool HandOver(Take&& take) {
    if (!owned_) return false;
    T* object = owned_.get();
    if (!take(owned_)) return false;
    borrowed_ = object;
    return true;
  }

  T* Get() const { return owned_ ? owned_.get() : shared_ ? shared_.get() : borrowed_.Get(); }

 private:
  Owner owned_;
  std::shared_ptr<T> shared_;
  KyC::KyHandle<T> borrowed_;
};
