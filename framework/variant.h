#pragma once

#include <boost/smart_ptr/shared_ptr.hpp>

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "framework/script_type.h"

namespace FB {

class JSAPIAuto;
using JSAPIPtr = boost::shared_ptr<JSAPIAuto>;

// A value of the page's own, such as a function or an array. Only the host that made it can look inside.
class JSObject {
 public:
  virtual ~JSObject() = default;
};
using JSObjectPtr = boost::shared_ptr<JSObject>;

struct FBVoid {};  // the script's undefined
struct FBNull {};

// One script value. An object in it is never an empty pointer: that is held as null.
class variant {
 public:
  variant() = default;
  variant(FBNull) : value_(FBNull{}) {}
  variant(bool value) : value_(value) {}
  variant(std::int32_t value) : value_(static_cast<double>(value)) {}
  variant(double value) : value_(value) {}
  variant(std::string value) : value_(std::move(value)) {}
  variant(const char* value) : value_(std::string(value)) {}
  variant(JSObjectPtr object) : value_(std::move(object)) {}
  variant(JSAPIPtr object);
  variant(const void*) = delete;  // or any pointer would pass for a bool

  template <class T>
  bool is_of_type() const {
    return std::holds_alternative<T>(value_);
  }
  bool empty() const { return is_of_type<FBVoid>(); }
  bool is_null() const { return is_of_type<FBNull>(); }

  // The value, which must be of exactly this type. Every number is held as a double.
  template <class T>
  const T& cast() const {
    return std::get<T>(value_);
  }

  template <class Visitor>
  decltype(auto) Visit(Visitor&& visitor) const {
    return std::visit(visitor, value_);
  }

  // Converts in place, or throws bad_variant_cast. Numbers are fitted to the type's range and precision.
  void ConvertTo(const ScriptType& type);

  std::string_view TypeName() const;

 private:
  std::variant<FBVoid, FBNull, bool, double, std::string, JSAPIPtr, JSObjectPtr> value_;
};

using VariantList = std::vector<variant>;

// Joins lambdas into one visitor.
template <class... Cases>
struct Overloaded : Cases... {
  using Cases::operator()...;
};
template <class... Cases>
Overloaded(Cases...) -> Overloaded<Cases...>;

}  // namespace FB
