#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/feature/feature.h"
#include "engine/feature/geojson/json.h"

// A feature in a table is the GeoJSON feature it stands for, cut into columns: the geometry, the name,
// the description and the fields each have one, and the rest (what GeoJSON keeps in foreign members, and
// properties that have no column) is one JSON object that the store keeps in a table of its own.

namespace KyC::Rows {

struct Row {
  KyJson geometry;             // GeoJSON, null for none
  std::vector<KyJson> values;  // for each column asked for
  KyJson rest;                 // empty when the columns hold everything
};
Row ToRow(const KyFeature& feature, const std::vector<std::string>& columns);

// The statements that write one table's rows, however a store holds them.
template <typename Statement>
struct RowStatements {
  Statement update;
  Statement insert;
  Statement remove;
  Statement removeRest;
  Statement putRest;
};

// Binds a property's value to a parameter of a statement of any store. Lists and objects go as their JSON.
template <typename Statement>
void BindValue(Statement& statement, int index, const KyJson& value) {
  if (value.is_boolean()) {
    statement.Bind(index, std::int64_t{value.get<bool>()});
  } else if (value.is_number_integer() && !(value.is_number_unsigned() && value.get<std::int64_t>() < 0)) {
    statement.Bind(index, value.get<std::int64_t>());
  } else if (value.is_number()) {
    statement.Bind(index, value.get<double>());
  } else if (value.is_string()) {
    statement.Bind(index, std::string_view(value.get_ref<const std::string&>()));
  } else if (value.is_null()) {
    statement.BindNull(index);
  } else {
    statement.Bind(index, std::string_view(GeoJson::Dump(value)));
  }
}

// The name and description have columns of these names; a null in them is no text.
bool IsOwnText(const std::string& column);

// Gathers the rows of a table as features, and makes the collection that they stand for.
class CollectionMaker {
 public:
  // `properties` holds the columns' values.
  void Add(std::int64_t id, KyJson properties, KyJson geometry, const KyJson& rest);
  // A feature comes after the folder that holds it.
  std::string Make();

 private:
  void Place(std::int64_t id, KyJson& list);

  std::map<std::int64_t, KyJson> features_;
  std::set<std::int64_t> placed_;
};

}  // namespace KyC::Rows
