/*
 * Holds the rules for columns that the datasets and stores share: how names compare, which new
 * field is allowed, and which columns a set of features implies. AddMissing first gathers the
 * names and widens their types over all the features, and only then extends the table.
 */
#include "engine/data/field_table.h"

#include <algorithm>
#include <map>

#include "engine/feature/feature_folder.h"

namespace KyC::KyFieldTable {
namespace {

// Changes ASCII letters only and ignores the locale, so accented letters in different cases stay
// different.
char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// What a column's values have shown of their type so far: none yet, or one of the types.
int Widen(int known, const KyField& field) {
  const auto& value = field.value;
  if (std::holds_alternative<std::monostate>(value)) return known;
  int type = kText;
  if (std::holds_alternative<bool>(value)) type = kBoolean;
  if (std::holds_alternative<std::int64_t>(value)) type = kInteger;
  if (std::holds_alternative<double>(value)) type = kReal;
  if (known == 0 || known == type) return type;
  // Integer and real together make real; other mixtures make text, which then stays text. So 1,
  // 2.5 gives real, 1, 2.5, "x" gives text, and true, 1 gives text as well.
  const bool numbers = (known == kInteger || known == kReal) && (type == kInteger || type == kReal);
  return numbers ? kReal : kText;
}

}  // namespace

bool SameName(std::string_view a, std::string_view b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                    [](char x, char y) { return Lower(x) == Lower(y); });
}

bool CanAdd(const std::vector<KyFieldAttr>& table, const KyFieldAttr& field,
            const std::vector<std::string>& reserved, std::string& reason) {
  const auto named = [&](std::string_view name) { return SameName(name, field.name); };
  // The first test that fails gives the reason; on success `reason` is left as it was.
  if (field.type < kInteger || field.type > kDateTime) {
    reason = "a field's type is 1 to 5, not " + std::to_string(field.type);
  } else if (field.width < 0) {
    reason = "a field's width cannot be negative";
  } else if (field.name.empty()) {
    reason = "a field needs a name";
  } else if (named("name") || named("description") || std::any_of(reserved.begin(), reserved.end(), named)) {
    reason = "the name " + field.name + " belongs to the feature itself";
  } else if (std::any_of(table.begin(), table.end(),
                         [&](const KyFieldAttr& other) { return named(other.name); })) {
    reason = "there is a field named " + field.name + " already";
  } else {
    return true;
  }
  return false;
}

void AddMissing(const KyFeatureArray& features, std::vector<KyFieldAttr>& table) {
  std::vector<std::string> order;
  std::map<std::string, int> types;
  const auto known = [&](const std::string& name) {
    return std::any_of(table.begin(), table.end(),
                       [&](const KyFieldAttr& field) { return SameName(field.name, name); });
  };
  for (const KyRef<KyFeature>& top : features) {
    KyFeatureFolder::Walk(*top, [&](KyFeature& feature) {
      for (const KyField& field : feature.GetFields()) {
        const std::string& name = field.name.Bytes();
        if (name.empty() || known(name)) continue;
        // Starts at 0, meaning that no value has shown a type yet; nulls leave it so.
        const auto [entry, isNew] = types.try_emplace(name, 0);
        if (isNew) order.push_back(name);
        entry->second = Widen(entry->second, field);
      }
    });
  }
  // A column with nothing but nulls is still at 0 here and becomes text. The name is checked again
  // because the table grows during this loop.
  for (const std::string& name : order) {
    // Two names that differ only in case would be one column in SQL: the first keeps it.
    if (!known(name)) table.push_back({name, 0, types[name] == 0 ? kText : types[name]});
  }
}

}  // namespace KyC::KyFieldTable
