#pragma once

#include <boost/smart_ptr/make_shared_object.hpp>

#include <optional>
#include <type_traits>

#include "framework/jsapi_auto.h"

namespace FB {

// How the C++ type T crosses to and from scripts. A specialisation has:
//   kType                 the script type that T is declared as;
//   Read(value)           T from a value that is already converted to kType;
//   Write(T, host)        the script value of a T;
//   IsUsable(value)       optional; false keeps the call from being made, as for a null point.
template <class T>
struct Marshal;

template <class T>
using MarshalOf = Marshal<std::remove_cv_t<std::remove_reference_t<T>>>;

template <class... Types>
inline constexpr std::array<ScriptType, sizeof...(Types)> kScriptTypes{MarshalOf<Types>::kType...};

template <>
struct Marshal<void> {
  static constexpr ScriptType kType{ScriptType::kNone};
};

// For the types that a variant holds as they are.
template <class T, ScriptType::Kind kKind>
struct MarshalPlain {
  static constexpr ScriptType kType{kKind};
  static const T& Read(const variant& value) { return value.cast<T>(); }
  static variant Write(T value, const BrowserHostPtr&) { return value; }
};

// For numbers and enumerations, which cross as the script number type `Wire`.
template <class T, class Wire, ScriptType::Kind kKind>
struct MarshalNumber {
  static constexpr ScriptType kType{kKind};
  static T Read(const variant& value) { return static_cast<T>(static_cast<Wire>(value.cast<double>())); }
  static variant Write(T value, const BrowserHostPtr&) {
    return static_cast<double>(static_cast<Wire>(value));
  }
};

// clang-format off
template <> struct Marshal<bool> : MarshalPlain<bool, ScriptType::kBool> {};
template <> struct Marshal<double> : MarshalPlain<double, ScriptType::kDouble> {};
template <> struct Marshal<std::string> : MarshalPlain<std::string, ScriptType::kString> {};
template <> struct Marshal<float> : MarshalNumber<float, float, ScriptType::kFloat> {};
template <> struct Marshal<std::uint8_t> : MarshalNumber<std::uint8_t, std::int32_t, ScriptType::kLong> {};
template <> struct Marshal<std::int16_t> : MarshalNumber<std::int16_t, std::int16_t, ScriptType::kShort> {};
template <> struct Marshal<std::int32_t> : MarshalNumber<std::int32_t, std::int32_t, ScriptType::kLong> {};
// A script's long has 32 bits in every build: wider integers lose their high bits on the way out.
template <> struct Marshal<std::int64_t> : MarshalNumber<std::int64_t, std::int32_t, ScriptType::kLong> {};

// Scripts may pass any number, so an enumeration needs a fixed underlying type, as a scoped one has.
template <class Enum> requires std::is_enum_v<Enum>
struct Marshal<Enum> : MarshalNumber<Enum, std::int32_t, ScriptType::kLong> {};
// clang-format on

template <>
struct Marshal<variant> {
  static constexpr ScriptType kType{ScriptType::kVariant};
  static const variant& Read(const variant& value) { return value; }
  static variant Write(variant value, const BrowserHostPtr&) { return value; }
};

template <class T>
struct Marshal<const T*> : Marshal<T*> {};

// As a result: null when there is no value.
template <class T>
struct Marshal<std::optional<T>> {
  static constexpr ScriptType kType = Marshal<T>::kType;
  static variant Write(const std::optional<T>& value, const BrowserHostPtr& host) {
    return value ? Marshal<T>::Write(*value, host) : FBNull{};
  }
};

template <class Wrapper>
struct Marshal<boost::shared_ptr<Wrapper>> {
  static constexpr ScriptType kType{ScriptType::kObject, &Wrapper::Table};

  // The wrapper in a converted value, without a further reference on it.
  static Wrapper* Peek(const variant& value) {
    return value.is_of_type<JSAPIPtr>() ? static_cast<Wrapper*>(value.cast<JSAPIPtr>().get()) : nullptr;
  }
  static boost::shared_ptr<Wrapper> Read(const variant& value) {
    return Peek(value) ? boost::static_pointer_cast<Wrapper>(value.cast<JSAPIPtr>()) : nullptr;
  }
  static variant Write(boost::shared_ptr<Wrapper> wrapper, const BrowserHostPtr&) {
    return JSAPIPtr(std::move(wrapper));
  }
};

}  // namespace FB
