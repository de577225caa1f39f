#pragma once

// Erases the C++ type of a method, getter or setter. The code here is made once for each signature, however
// many names share it; everything that does not depend on the signature is in JSAPIAuto.

#include <cstring>
#include <functional>
#include <utility>

#include "framework/marshal.h"

namespace FB::detail {

template <class T>
bool IsUsable([[maybe_unused]] const variant& value) {
  if constexpr (requires { MarshalOf<T>::IsUsable(value); }) {
    return MarshalOf<T>::IsUsable(value);
  } else {
    return true;
  }
}

// `Callable` works on an `Object` and takes `Parameters` from the script.
template <class Callable, class On, class Result, class... Parameters>
struct Signature {
  using Object = std::remove_const_t<On>;

  // `Target` is what `locate` finds: a base of Object, or a class derived from it.
  template <class Target>
  static Function Erase(Callable callable, Function::Locate locate) {
    Function function{MarshalOf<Result>::kType, kScriptTypes<Parameters...>, locate, &Call<Target>};
    static_assert(sizeof callable <= sizeof function.callable);
    std::memcpy(function.callable.data(), &callable, sizeof callable);
    return function;
  }

 private:
  template <class Target>
  static bool Call(const Function& function, void* target, JSAPIAuto& self, const variant* arguments,
                   variant& result) {
    Callable callable{};
    std::memcpy(&callable, function.callable.data(), sizeof callable);
    auto& object = static_cast<Object&>(*static_cast<Target*>(target));
    return Apply(callable, object, self, arguments, result, std::index_sequence_for<Parameters...>());
  }

  template <size_t... kIndex>
  static bool Apply(Callable callable, Object& object, [[maybe_unused]] JSAPIAuto& self,
                    [[maybe_unused]] const variant* arguments, [[maybe_unused]] variant& result,
                    std::index_sequence<kIndex...>) {
    if (!(IsUsable<Parameters>(arguments[kIndex]) && ...)) return false;
    const auto call = [&]() -> Result {
      return std::invoke(callable, object, MarshalOf<Parameters>::Read(arguments[kIndex])...);
    };
    if constexpr (std::is_void_v<Result>) {
      call();
    } else {
      result = MarshalOf<Result>::Write(call(), self.GetHost());
    }
    return true;
  }
};

// Writes a public field, as its pointer alone reads it.
template <class Object, class T>
struct FieldSetter {
  T Object::*field;
  void operator()(Object& object, const T& value) const { object.*field = value; }
};

// clang-format off
template <class O, class R, class... P> auto SignatureOf(R (O::*f)(P...)) -> Signature<decltype(f), O, R, P...>;
template <class O, class R, class... P> auto SignatureOf(R (O::*f)(P...) const) -> Signature<decltype(f), O, R, P...>;
template <class O, class R, class... P> auto SignatureOf(R (*f)(O&, P...)) -> Signature<decltype(f), O, R, P...>;
template <class O, class T> auto SignatureOf(FieldSetter<O, T> f) -> Signature<decltype(f), O, void, T>;
template <class O, class T> requires std::is_object_v<T> auto SignatureOf(T O::*f) -> Signature<decltype(f), O, const T&>;
// clang-format on

// Lambdas become function pointers, so that those of one signature share their code too.
template <class Callable>
auto Simplify(Callable callable) {
  if constexpr (requires { +callable; }) {
    return +callable;
  } else {
    return callable;
  }
}

}  // namespace FB::detail
