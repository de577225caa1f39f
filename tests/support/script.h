#pragma once

#include <functional>
#include <string>

#include "framework/jsapi_auto.h"

// A script value, with the operations that a script has on it. Failures arrive as FB::script_error.
class Script {
 public:
  template <class T>
  requires std::is_constructible_v<FB::variant, T> Script(T value) : value_(std::move(value)) {}
  Script() = default;

  Script operator[](const std::string& property) const { return Object().GetProperty(property); }

  const Script& Set(const std::string& property, const Script& value) const {
    Object().SetProperty(property, value.value_);
    return *this;
  }

  template <class... Values>
  Script Call(std::string_view method, const Values&... values) const {
    return Apply(method, {Script(values)...});
  }
  Script Apply(std::string_view method, const std::vector<Script>& values) const;

  const FB::variant& Value() const { return value_; }
  FB::JSAPIAuto& Object() const { return *value_.cast<FB::JSAPIPtr>(); }
  double Number() const { return value_.cast<double>(); }
  const std::string& Text() const { return value_.cast<std::string>(); }

  // As the script's ===.
  bool operator==(const Script& other) const;
  friend std::ostream& operator<<(std::ostream& out, const Script& script);

 private:
  FB::variant value_;
};

inline const Script kNull = FB::FBNull{};
inline const Script kUndefined;

// The message of the script error that `action` raises, or "no error".
std::string ErrorOf(const std::function<void()>& action);
