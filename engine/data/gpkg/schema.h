#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/data/sqlite/database.h"
#include "engine/feature/field.h"

// The tables that make a GeoPackage, and what they say of the tables of features.

namespace KyC::Gpkg {

// Our own tables: what a feature is beyond its columns, and the records of networks.
inline constexpr char kFeaturesTable[] = "orvane_features";
inline constexpr char kNetworksTable[] = "orvane_networks";
// The widths of fields whose column type has none.
inline constexpr char kWidthsTable[] = "orvane_field_widths";

// The tables that every GeoPackage has, with the systems of coordinates that the standard asks for.
bool CreateBase(KySqliteDatabase& database);
bool IsGeoPackage(KySqliteDatabase& database);
bool HasTable(KySqliteDatabase& database, const std::string& name);

struct Column {
  std::string name;
  std::string type;
  bool key = false;
};
std::vector<Column> GetColumns(KySqliteDatabase& database, const std::string& table);

// Nothing for a column that is no field: a blob, a geometry, or a type that has no field type.
std::optional<KyFieldAttr> FieldOf(const Column& column);
std::string DeclarationOf(const KyFieldAttr& field);

struct FeatureTable {
  std::string name;
  std::string geometryColumn;
  std::int32_t srsId = 0;
  // The integer key: `fid` where the table is ours.
  std::string keyColumn;
};
// The tables of features that gpkg_contents lists. Those in another system of coordinates than longitude and
// latitude are left out, and the reason is reported.
std::vector<FeatureTable> ListFeatureTables(KySqliteDatabase& database, const std::string& file);
// Nothing, with the reason, for a table that is not one of those.
std::optional<FeatureTable> FindFeatureTable(KySqliteDatabase& database, const std::string& name,
                                             std::string& reason);

// Registers a new table of features, with its key, its geometry and the columns of the fields.
bool CreateFeatureTable(KySqliteDatabase& database, const std::string& name,
                        const std::vector<KyFieldAttr>& fields);
// Widths that a column's type cannot hold are kept in our own table.
bool WriteWidths(KySqliteDatabase& database, const std::string& table,
                 const std::vector<KyFieldAttr>& fields);
void ReadWidths(KySqliteDatabase& database, const std::string& table, std::vector<KyFieldAttr>& fields);

// Drops a table of features, its spatial index and all that the GeoPackage's tables and ours say of it.
bool DropFeatureTable(KySqliteDatabase& database, const FeatureTable& table);

}  // namespace KyC::Gpkg
