/*
 * Carries a test's calls, comparisons and printing over to the variant that each Script holds.
 */
#include "tests/support/script.h"

#include <ostream>

#include "framework/errors.h"

Script Script::Apply(std::string_view method, const std::vector<Script>& values) const {
  FB::Arguments arguments;
  for (const Script& value : values) arguments.push_back(value.value_);
  return Object().Invoke(method, arguments);
}

bool Script::operator==(const Script& other) const {
  return value_.Visit([&]<class T>(const T& value) {
    // Types without state, such as null, are equal by type alone. Others need the same type first,
    // so 1 never equals "1".
    if constexpr (std::is_empty_v<T>) {
      return other.value_.is_of_type<T>();
    } else {
      return other.value_.is_of_type<T>() && other.value_.cast<T>() == value;
    }
  });
}

std::ostream& operator<<(std::ostream& out, const Script& script) {
  // A copy, because ConvertTo changes the variant in place.
  FB::variant text = script.value_;
  if (!text.is_of_type<double>() && !text.is_of_type<bool>() && !text.is_of_type<std::string>()) {
    return out << text.TypeName();
  }
  text.ConvertTo({FB::ScriptType::kString});
  return out << text.cast<std::string>();
}

std::string ErrorOf(const std::function<void()>& action) {
  try {
    action();
  } catch (const FB::script_error& error) {
    return error.what();
  }
  return "no error";
}
