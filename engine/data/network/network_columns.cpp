/*
 * Defines the columns that a network adds to its tables and reads and writes their values on
 * features. NumberOf does the lookup by name and type. IdOf and IsValve put their own rule on its
 * answer, so a missing field and one of the wrong type look the same to them.
 */
#include "engine/data/network/network_columns.h"

#include <algorithm>
#include <cmath>

namespace KyC::NetworkColumns {

std::vector<KyFieldAttr> NodeFields() { return {{kValve, 0, kBoolean}}; }

std::vector<KyFieldAttr> EdgeColumns() {
  return {{kFromNode, 0, kInteger}, {kToNode, 0, kInteger}, {kCost, 0, kReal}, {kDirection, 0, kInteger}};
}

bool IsEdgeColumn(const std::string& name) {
  return name == kFromNode || name == kToNode || name == kCost || name == kDirection;
}

std::optional<double> NumberOf(const KyFeature& feature, std::string_view name) {
  for (const KyField& field : feature.GetFields()) {
    if (field.name.Bytes() != name) continue;
    if (const auto* flag = std::get_if<bool>(&field.value)) return *flag ? 1.0 : 0.0;
    if (const std::optional<double> number = KyFeature::NumberIn(field)) return number;
  }
  return std::nullopt;
}

std::optional<std::int64_t> IdOf(const KyFeature& feature, std::string_view name) {
  // The size test is negated so that NaN fails it as well. A field of 7.0 gives the id 7, while
  // 7.5 gives nothing.
  const std::optional<double> number = NumberOf(feature, name);
  // Ids are whole and fit in 53 bits; anything else names no feature.
  if (!number || !(std::abs(*number) < 0x1p53) || std::trunc(*number) != *number) return std::nullopt;
  return static_cast<std::int64_t>(*number);
}

bool IsValve(const KyFeature& feature) { return NumberOf(feature, kValve).value_or(0) != 0; }

bool IsOnEarth(const KyPoint3d& place) { return std::abs(place.y) <= 90; }

// Replaces the value of the first field of that name in its place; a new field goes to the end.
void SetField(std::vector<KyField>& fields, const char* name, decltype(KyField::value) value) {
  const auto found = std::find_if(fields.begin(), fields.end(),
                                  [&](const KyField& field) { return field.name.Bytes() == name; });
  if (found != fields.end()) {
    found->value = std::move(value);
  } else {
    fields.push_back({name, std::move(value)});
  }
}

}  // namespace KyC::NetworkColumns
