#include "framework/variant.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>

#include "framework/errors.h"
#include "framework/jsapi_auto.h"
#include "platform/saturate.h"

namespace FB {
namespace {

std::optional<double> ParseNumber(const std::string& text) {
  char* end = nullptr;
  const double number = std::strtod(text.c_str(), &end);
  const bool usedAll = !text.empty() && end == text.c_str() + text.size();
  return usedAll && std::isfinite(number) ? std::optional(number) : std::nullopt;
}

// With as few digits as read back the same, as a script would write it.
std::string FormatNumber(double number) {
  if (std::isnan(number)) return "NaN";
  if (std::isinf(number)) return number > 0 ? "Infinity" : "-Infinity";
  std::array<char, 32> text{};
  for (int digits = 15; digits <= 17; ++digits) {
    std::snprintf(text.data(), text.size(), "%.*g", digits, number);
    if (std::strtod(text.data(), nullptr) == number) break;
  }
  return text.data();
}

std::optional<double> AsNumber(const variant& value) {
  if (value.is_of_type<double>()) return value.cast<double>();
  if (value.is_of_type<bool>()) return value.cast<bool>() ? 1 : 0;
  if (value.is_of_type<std::string>()) return ParseNumber(value.cast<std::string>());
  return std::nullopt;
}

std::optional<bool> AsBool(const variant& value) {
  if (value.is_of_type<std::string>()) {
    const auto& text = value.cast<std::string>();
    if (text == "true") return true;
    if (text == "false" || text.empty()) return false;
  }
  const std::optional<double> number = AsNumber(value);
  return number ? std::optional(*number != 0 && !std::isnan(*number)) : std::nullopt;
}

std::optional<std::string> AsText(const variant& value) {
  if (value.is_of_type<double>()) return FormatNumber(value.cast<double>());
  if (value.is_of_type<bool>()) return value.cast<bool>() ? "true" : "false";
  return std::nullopt;
}

double Fit(double number, ScriptType::Kind kind) {
  switch (kind) {
    case ScriptType::kShort:
      return Platform::Saturate<std::int16_t>(number);
    case ScriptType::kLong:
      return Platform::Saturate<std::int32_t>(number);
    case ScriptType::kFloat:
      return static_cast<float>(number);
    default:
      return number;
  }
}

}  // namespace

variant::variant(JSAPIPtr object) : value_(FBNull{}) {
  if (object) value_ = std::move(object);
}

void variant::ConvertTo(const ScriptType& type) {
  const auto require = [&](auto converted) {
    if (!converted) throw bad_variant_cast(TypeName(), type.Name());
    return *std::move(converted);
  };
  switch (type.kind) {
    case ScriptType::kNone:
    case ScriptType::kVariant:
      break;
    case ScriptType::kBool:
      value_ = require(AsBool(*this));
      break;
    case ScriptType::kShort:
    case ScriptType::kLong:
    case ScriptType::kFloat:
    case ScriptType::kDouble:
      value_ = Fit(require(AsNumber(*this)), type.kind);
      break;
    case ScriptType::kString:
      if (!is_of_type<std::string>()) value_ = require(AsText(*this));
      break;
    case ScriptType::kObject:
      if (empty() || is_null()) break;
      if (!is_of_type<JSAPIPtr>() || !cast<JSAPIPtr>()->GetClass().IsA(type.table())) {
        throw bad_variant_cast(TypeName(), type.Name());
      }
      cast<JSAPIPtr>()->RequireValid();
      break;
  }
}

std::string_view variant::TypeName() const {
  static constexpr std::array kNames{"undefined", "null", "bool", "double", "string", "", "object"};
  return is_of_type<JSAPIPtr>() ? cast<JSAPIPtr>()->GetClass().GetName() : kNames[value_.index()];
}

}  // namespace FB
