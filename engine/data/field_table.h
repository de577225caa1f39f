#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/feature/feature.h"

// The columns of a table of features, as every store keeps them.
namespace KyC::KyFieldTable {

enum Type { kInteger = 1, kReal = 2, kText = 3, kBoolean = 4, kDateTime = 5 };

// Column names compare as SQL compares them: without regard to the case of ASCII letters.
bool SameName(std::string_view a, std::string_view b);

// Whether `field` may join the table: a known type, a width of 0 or more, and a name that is not empty,
// not taken, and not one of the feature's own (`name`, `description`) or of `reserved` (a store's key and
// geometry columns). The reason goes in `reason`.
bool CanAdd(const std::vector<KyFieldAttr>& table, const KyFieldAttr& field,
            const std::vector<std::string>& reserved, std::string& reason);

// Adds, in the order of first appearance, a column for each field of the features (in folders too) that
// the table lacks. Its type is what all its values fit: integer, real, boolean, or else text.
void AddMissing(const KyFeatureArray& features, std::vector<KyFieldAttr>& table);

}  // namespace KyC::KyFieldTable
