#pragma once

#include "framework/scriptable.h"
#include "plugin/binding/holder.h"

// The base of a wrapper that has its value inside it, and so is always a private copy.
template <class Self, class Value>
class ValueWrapper : public FB::Scriptable<Self> {
 public:
  using Engine = Value;

  explicit ValueWrapper(FB::BrowserHostPtr host, Value value = {})
      : FB::Scriptable<Self>(std::move(host)), value_(std::move(value)) {}

  Value* Get() { return &value_; }

 private:
  Value value_;
};

// The one holder that all levels of a family of wrappers share.
template <class Family>
class HoldingBase : public FB::JSAPIAuto {
 public:
  using Held = Holder<Family>;

  HoldingBase(FB::BrowserHostPtr host, Held held) : JSAPIAuto(std::move(host)), held_(std::move(held)) {}

  Family* Get() const { return held_.Get(); }
  template <class Take>
  bool HandOver(Take&& take) {
    return held_.HandOver(std::forward<Take>(take));
  }

 private:
  Held held_;
};

// The base of a wrapper of an engine object of class `Object`. `Base` is the wrapper class above it, if any.
template <class Self, class Object, class Base = HoldingBase<Object>>
class Wrapper : public FB::Scriptable<Self, Base> {
 public:
  using Engine = Object;
  using Held = typename Base::Held;

  // What is held must be an Object, or nothing.
  Wrapper(FB::BrowserHostPtr host, Held held)
      : FB::Scriptable<Self, Base>(std::move(host), std::move(held)) {}
  // Over a copy.
  Wrapper(FB::BrowserHostPtr host, const Object& original)
      : Wrapper(std::move(host), Held::template Make<Object>(original)) {}
  // Over a fresh object; or over none, if Object is only the general kind above specific ones.
  explicit Wrapper(FB::BrowserHostPtr host) : Wrapper(std::move(host), Fresh()) {}

  Object* Get() const { return static_cast<Object*>(Base::Get()); }

 private:
  static Held Fresh() {
    if constexpr (std::is_abstract_v<Object>) {
      return {};
    } else {
      return Held::template Make<Object>();
    }
  }
};
