#pragma once

// How engine objects cross to and from scripts. Each wrapper's header picks one of these for its engine type.

#include "plugin/binding/wrapper.h"

// Whether a script's value is a `Wrapped` that holds an object.
template <class Wrapped>
bool HoldsObject(const FB::variant& value) {
  Wrapped* wrapper = FB::Marshal<boost::shared_ptr<Wrapped>>::Peek(value);
  return wrapper && wrapper->Get();
}

// Makes an engine type cross as a copy in a new `Wrapped`. A member that takes one is not called with null,
// or with a wrapper that holds nothing.
template <class Wrapped>
struct MarshalCopy {
  using Pointer = FB::Marshal<boost::shared_ptr<Wrapped>>;
  using Engine = typename Wrapped::Engine;

  static constexpr FB::ScriptType kType = Pointer::kType;
  static bool IsUsable(const FB::variant& value) { return HoldsObject<Wrapped>(value); }
  static const Engine& Read(const FB::variant& value) { return *Pointer::Peek(value)->Get(); }
  static FB::variant Write(const Engine& value, const FB::BrowserHostPtr& host) {
    return FB::JSAPIPtr(boost::make_shared<Wrapped>(host, value));
  }
};

template <class Wrapped>
FB::JSAPIPtr WrapAs(const FB::BrowserHostPtr& host, typename Wrapped::Held held) {
  return boost::make_shared<Wrapped>(host, std::move(held));
}

// Wraps an object of a family in whichever of the wrapper classes is for its kind; null if none is.
template <class Wrapped, class... Others>
FB::JSAPIPtr WrapByKind(const FB::BrowserHostPtr& host, typename Wrapped::Held held) {
  if (held.Get()->GetType() == Wrapped::Engine::kType) return WrapAs<Wrapped>(host, std::move(held));
  if constexpr (sizeof...(Others) > 0) return WrapByKind<Others...>(host, std::move(held));
  return nullptr;
}

// Makes a pointer to an engine object cross as a new wrapper of that very object, made by `kWrap`.
// A null pointer is null both ways, and so is a wrapper that holds nothing.
template <class Wrapped, auto kWrap = &WrapAs<Wrapped>>
struct MarshalPointer {
  using Pointer = FB::Marshal<boost::shared_ptr<Wrapped>>;
  using Engine = typename Wrapped::Engine;
  using Held = typename Wrapped::Held;

  static constexpr FB::ScriptType kType = Pointer::kType;
  static Engine* Read(const FB::variant& value) {
    return Pointer::Peek(value) ? Pointer::Peek(value)->Get() : nullptr;
  }
  static FB::variant Write(Engine* object, const FB::BrowserHostPtr& host) {
    return object ? kWrap(host, Held::Of(object)) : nullptr;
  }
  static FB::variant Write(KyC::KyOwner<Engine> object, const FB::BrowserHostPtr& host) {
    return object ? kWrap(host, Held(std::move(object))) : nullptr;
  }
};

// Makes a pointer to an engine object that its owner keeps in itself cross as a new wrapper that borrows it,
// even if it is counted: no count of references may delete it.
template <class Wrapped>
struct MarshalMember : MarshalPointer<Wrapped> {
  static FB::variant Write(typename Wrapped::Engine* object, const FB::BrowserHostPtr& host) {
    return object ? WrapAs<Wrapped>(host, Wrapped::Held::Borrow(object)) : nullptr;
  }
};

// Results that the wrapper is to own.
template <class T>
struct FB::Marshal<KyC::KyRef<T>> : Marshal<T*> {};
template <class T>
struct FB::Marshal<std::unique_ptr<T>> : Marshal<T*> {};

// A parameter that needs its object: the member is not called with null, or with a wrapper that holds
// nothing.
template <class T>
requires std::is_base_of_v<KyC::KyTracked, T>
struct FB::Marshal<T> {
  static constexpr FB::ScriptType kType = Marshal<T*>::kType;
  static bool IsUsable(const FB::variant& value) { return Marshal<T*>::Read(value); }
  static T& Read(const FB::variant& value) { return *Marshal<T*>::Read(value); }
};

// A parameter that needs its object, for a member that answers with the very wrapper that the script gave:
// the script gets its own object back rather than a new one.
template <class Wrapped>
struct GivenWrapper {
  boost::shared_ptr<Wrapped> wrapper;
  typename Wrapped::Engine& Get() const { return *wrapper->Get(); }
};

template <class Wrapped>
struct FB::Marshal<GivenWrapper<Wrapped>> {
  using Pointer = Marshal<boost::shared_ptr<Wrapped>>;
  static constexpr ScriptType kType = Pointer::kType;
  static bool IsUsable(const variant& value) { return HoldsObject<Wrapped>(value); }
  static GivenWrapper<Wrapped> Read(const variant& value) { return {Pointer::Read(value)}; }
};

// A result that is a wrapper even without an object, where a plain pointer would give null.
template <class Wrapped>
struct AlwaysWrapped {
  typename Wrapped::Engine* object;
};

template <class Wrapped>
struct FB::Marshal<AlwaysWrapped<Wrapped>> {
  static constexpr ScriptType kType = Marshal<boost::shared_ptr<Wrapped>>::kType;
  static variant Write(AlwaysWrapped<Wrapped> result, const BrowserHostPtr& host) {
    return WrapAs<Wrapped>(host, Wrapped::Held::Of(result.object));
  }
};
