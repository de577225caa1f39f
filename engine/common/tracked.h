#pragma once

#include <boost/smart_ptr/intrusive_ptr.hpp>
#include <boost/smart_ptr/intrusive_ref_counter.hpp>

#include <type_traits>
#include <utility>

namespace KyC {

class KyTracked;

namespace detail {

// Shared by an object and its handles, and outlives the object.
struct Lifeline : boost::intrusive_ref_counter<Lifeline, boost::thread_unsafe_counter> {
  KyTracked* object = nullptr;
};

}  // namespace detail

// A pointer that owns nothing and turns null when its object is destroyed.
template <class T>
class KyHandle {
 public:
  KyHandle() = default;
  KyHandle(T* object) : lifeline_(object ? object->GetLifeline() : nullptr) {}

  T* Get() const { return lifeline_ ? static_cast<T*>(lifeline_->object) : nullptr; }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  explicit operator bool() const { return lifeline_ && lifeline_->object; }

 private:
  boost::intrusive_ptr<detail::Lifeline> lifeline_;
};

// The base of whatever can be borrowed. It serves handles, and tells the object's owner of changes.
class KyTracked {
 public:
  KyTracked() = default;
  // Handles and the owner belong to an object's identity, not to its value: neither is copied.
  KyTracked(const KyTracked&) {}
  KyTracked& operator=(const KyTracked&) {
    Changed();
    return *this;
  }
  virtual ~KyTracked() {
    if (lifeline_) lifeline_->object = nullptr;
  }

  KyTracked* GetOwner() const { return owner_.Get(); }
  void SetOwner(KyTracked* owner) { owner_ = owner; }

 protected:
  void Changed() {
    if (owner_) owner_->OnPartChanged(*this);
  }

  // The body of an ordinary setter.
  template <class T>
  void Change(T& field, const std::type_identity_t<T>& value) {
    if (field == value) return;
    field = value;
    Changed();
  }

  // The body of a getter that hands out a part. A part can be changed only once it has been handed out, so
  // this is early enough to tell it who its owner is, and copies of the owner need no rewiring.
  template <class Pointer>
  auto* Lend(const Pointer& part) const {
    if (part && part->GetOwner() != this) part->SetOwner(const_cast<KyTracked*>(this));
    return part.get();
  }

  // The body of a setter that takes a part over. Null removes the part.
  template <class Pointer, class Taken>
  void Replace(Pointer& part, Taken taken) {
    if (part) part->SetOwner(nullptr);
    part = std::move(taken);
    Lend(part);
    Changed();
  }

  // The body of a setter that copies a part. Given its own part, it keeps that very object.
  template <class Pointer, class Original>
  void ReplaceByCopy(Pointer& part, const Original* original) {
    if (original != part.get()) Replace(part, Pointer::CopyOf(original));
  }

  // The news travels up until an owner takes it. An override only takes note: `part` may be half changed.
  virtual void OnPartChanged(KyTracked& /*part*/) { Changed(); }

 private:
  template <class>
  friend class KyHandle;

  detail::Lifeline* GetLifeline() const {
    if (!lifeline_) {
      lifeline_ = new detail::Lifeline;
      lifeline_->object = const_cast<KyTracked*>(this);
    }
    return lifeline_.get();
  }

  mutable boost::intrusive_ptr<detail::Lifeline> lifeline_;
  KyHandle<KyTracked> owner_;
};

}  // namespace KyC
