#pragma once

#include "framework/binding.h"

namespace FB {

// Option: what a member answers when the wrapper holds nothing, in place of false, 0, "" or null.
struct WhenAbsent {
  explicit WhenAbsent(variant answer) : value(std::move(answer)) {}
  variant value;
};

// Picks one of several member functions of the same name, by its parameters.
template <class... Parameters>
struct OverloadOf {
  template <class Object, class Result>
  constexpr auto operator()(Result (Object::*function)(Parameters...)) const {
    return function;
  }
  template <class Object, class Result>
  constexpr auto operator()(Result (Object::*function)(Parameters...) const) const {
    return function;
  }
};
template <class... Parameters>
inline constexpr OverloadOf<Parameters...> Overload;

// An event with the types of its values.
template <class... Values>
struct EventOf : Event {
  constexpr explicit EventOf(std::string_view eventName) : Event{eventName, kScriptTypes<Values...>} {}
};

// Fills the table of the class `Self`, one line for each name. A callable is one of:
//   - a member function or public field;
//   - a function or captureless lambda whose first parameter is a reference to the object.
// That object is either the wrapper itself or its target: what its `Get()` answers, unless `Via` says
// otherwise. While there is no target, the member does nothing and answers an empty value. The options are
// WhenAbsent and a TextCodec.
template <class Self, class Target = void>
class Names {
 public:
  static void Fill(ClassTable& table) {
    Names names(table, nullptr);
    Self::Declare(names);
  }

  // Names whose target is found by `kFind`, a function or member function of the wrapper that answers a
  // pointer.
  template <auto kFind>
  auto Via() {
    using Found = std::remove_pointer_t<std::invoke_result_t<decltype(kFind), Self&>>;
    return Names<Self, Found>(
        table_, [](JSAPIAuto& self) -> void* { return std::invoke(kFind, static_cast<Self&>(self)); });
  }

  template <class Callable, class... Options>
  Names& Method(std::string_view name, Callable callable, const Options&... options) {
    return Apply(table_.AddMethod(name, Bind(callable)), options...);
  }

  template <class Getter, class Setter, class... Options>
  Names& Property(std::string_view name, Getter getter, Setter setter, const Options&... options) {
    return Apply(table_.AddProperty(name, Bind(getter), Bind(setter)), options...);
  }

  // A property that is a public field.
  template <class Object, class T, class... Options>
  Names& Field(std::string_view name, T Object::*field, const Options&... options) {
    return Property(name, field, detail::FieldSetter<Object, T>{field}, options...);
  }

  // A write is converted to the getter's type, which can fail, and then ignored.
  template <class Getter, class... Options>
  Names& WriteIgnored(std::string_view name, Getter getter, const Options&... options) {
    Member& member = table_.AddProperty(name, Bind(getter), {});
    member.setter.parameters = {&member.function.result, 1};
    return Apply(member, options...);
  }

  // A write is ignored, whatever its value.
  template <class Getter, class... Options>
  Names& ReadOnly(std::string_view name, Getter getter, const Options&... options) {
    return Apply(table_.AddProperty(name, Bind(getter), {}), options...);
  }

  Names& Fires(const Event& event) {
    table_.AddEvent(event);
    return *this;
  }

 private:
  template <class, class>
  friend class Names;

  Names(ClassTable& table, Function::Locate locate) : table_(table), locate_(locate) {}

  template <class Callable>
  Function Bind(Callable callable) {
    using Signature = decltype(detail::SignatureOf(detail::Simplify(callable)));
    if constexpr (std::is_base_of_v<JSAPIAuto, typename Signature::Object>) {
      static_assert(std::is_base_of_v<typename Signature::Object, Self>);
      return Signature::template Erase<JSAPIAuto>(callable, [](JSAPIAuto& self) -> void* { return &self; });
    } else if constexpr (std::is_void_v<Target>) {
      return Via<&Self::Get>().Bind(callable);
    } else {
      return Signature::template Erase<Target>(callable, locate_);
    }
  }

  static void Set(Member& member, const WhenAbsent& absent) { member.whenAbsent = absent.value; }
  static void Set(Member& member, const TextCodec* codec) { member.codec = codec; }

  template <class... Options>
  Names& Apply([[maybe_unused]] Member& member, const Options&... options) {
    (Set(member, options), ...);
    return *this;
  }

  ClassTable& table_;
  Function::Locate locate_;
};

}  // namespace FB
