#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/feature/feature.h"

namespace KyC::NetworkColumns {

// The columns that a network's tables hold besides what the pipes had.
inline constexpr char kValve[] = "valve";
inline constexpr char kFromNode[] = "from_node";
inline constexpr char kToNode[] = "to_node";
inline constexpr char kCost[] = "cost";
inline constexpr char kDirection[] = "direction";

// The field types of the data engine.
inline constexpr int kInteger = 1;
inline constexpr int kReal = 2;
inline constexpr int kBoolean = 4;

std::vector<KyFieldAttr> NodeFields();
std::vector<KyFieldAttr> EdgeColumns();
bool IsEdgeColumn(const std::string& name);

// A number, or a boolean as 0 or 1; nothing for any other value or a missing field.
std::optional<double> NumberOf(const KyFeature& feature, std::string_view name);
std::optional<std::int64_t> IdOf(const KyFeature& feature, std::string_view name);
bool IsValve(const KyFeature& feature);

// Places on the earth: the lengths of the ellipsoid know no latitude beyond a pole.
bool IsOnEarth(const KyPoint3d& place);

// Gives the field that value, adding it where the feature lacks it.
void SetField(std::vector<KyField>& fields, const char* name, decltype(KyField::value) value);

}  // namespace KyC::NetworkColumns
