/*
 * Creates, reads and drops the bookkeeping tables of a GeoPackage, which is an SQLite database,
 * and the feature tables registered in them. Listing and finding share one query and one check, so
 * both refuse a table that lacks a single integer key or is not in EPSG:4326. Declared column
 * types are turned into fields and fields back into declarations; widths that a declaration cannot
 * carry go to a side table. The functions that change the file run several statements without a
 * transaction of their own and stop at the first failure, so a caller that wants all or nothing
 * must open one.
 */
#include "engine/data/gpkg/schema.h"

#include <algorithm>

#include "engine/data/field_table.h"
#include "engine/data/gpkg/binary_geometry.h"
#include "engine/data/sqlite/statement.h"
#include "platform/system.h"

namespace KyC::Gpkg {
namespace {

// The tables come in the order of their foreign keys: gpkg_contents refers to
// gpkg_spatial_ref_sys, and gpkg_geometry_columns refers to both. There is no IF NOT EXISTS, so
// running this on a file that has one of these tables fails.
constexpr char kBaseTables[] = R"(
CREATE TABLE gpkg_spatial_ref_sys (
  srs_name TEXT NOT NULL, srs_id INTEGER PRIMARY KEY, organization TEXT NOT NULL,
  organization_coordsys_id INTEGER NOT NULL, definition TEXT NOT NULL, description TEXT);
INSERT INTO gpkg_spatial_ref_sys VALUES
  ('Undefined cartesian SRS', -1, 'NONE', -1, 'undefined', 'undefined cartesian coordinate reference system'),
  ('Undefined geographic SRS', 0, 'NONE', 0, 'undefined', 'undefined geographic coordinate reference system'),
  ('WGS 84 geodetic', 4326, 'EPSG', 4326, 'GEOGCS["WGS 84",DATUM["WGS_1984",SPHEROID["WGS 84",6378137,298.257223563,AUTHORITY["EPSG","7030"]],AUTHORITY["EPSG","6326"]],PRIMEM["Greenwich",0,AUTHORITY["EPSG","8901"]],UNIT["degree",0.0174532925199433,AUTHORITY["EPSG","9122"]],AXIS["Latitude",NORTH],AXIS["Longitude",EAST],AUTHORITY["EPSG","4326"]]', 'longitude/latitude coordinates in decimal degrees on the WGS 84 spheroid');
CREATE TABLE gpkg_contents (
  table_name TEXT NOT NULL PRIMARY KEY, data_type TEXT NOT NULL, identifier TEXT UNIQUE,
  description TEXT DEFAULT '', last_change DATETIME NOT NULL DEFAULT (strftime('%Y-%m-%dT%H:%M:%fZ','now')),
  min_x DOUBLE, min_y DOUBLE, max_x DOUBLE, max_y DOUBLE, srs_id INTEGER,
  CONSTRAINT fk_gc_r_srs_id FOREIGN KEY (srs_id) REFERENCES gpkg_spatial_ref_sys(srs_id));
CREATE TABLE gpkg_geometry_columns (
  table_name TEXT NOT NULL, column_name TEXT NOT NULL, geometry_type_name TEXT NOT NULL,
  srs_id INTEGER NOT NULL, z TINYINT NOT NULL, m TINYINT NOT NULL,
  CONSTRAINT pk_geom_cols PRIMARY KEY (table_name, column_name),
  CONSTRAINT uk_gc_table_name UNIQUE (table_name),
  CONSTRAINT fk_gc_tn FOREIGN KEY (table_name) REFERENCES gpkg_contents(table_name),
  CONSTRAINT fk_gc_srs FOREIGN KEY (srs_id) REFERENCES gpkg_spatial_ref_sys (srs_id));
)";

// The types that GeoPackages give columns, and the field types they hold.
struct TypeName {
  const char* name;
  int type;
};
// FieldOf compares these names with upper-cased text from which the length is cut off, so an entry
// must be in capitals and without parentheses. A type that is not here, such as BLOB, makes the
// column no field.
constexpr TypeName kTypes[] = {
    {"INTEGER", 1}, {"INT", 1},     {"MEDIUMINT", 1}, {"SMALLINT", 1}, {"TINYINT", 1},
    {"BIGINT", 1},  {"DOUBLE", 2},  {"REAL", 2},      {"FLOAT", 2},    {"TEXT", 3},
    {"VARCHAR", 3}, {"BOOLEAN", 4}, {"DATETIME", 5},  {"DATE", 5},
};

// The lambda takes an unsigned char because std::toupper is undefined for negative values, which
// bytes above 127 would be where char is signed.
std::string Upper(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::toupper(c); });
  return text;
}

// Goes by the organization's own code and not by srs_id, since a file may number its systems as it
// likes: srs_id 100 passes if its row names 'epsg' and the code for longitude and latitude. An
// srs_id without a row gives false.
bool IsLongitudeLatitude(KySqliteDatabase& database, std::int32_t srsId) {
  KySqliteStatement system(database,
                           "SELECT upper(organization), organization_coordsys_id FROM gpkg_spatial_ref_sys "
                           "WHERE srs_id = ?");
  system.Bind(1, std::int64_t{srsId});
  return system.Step() && system.GetText(0) == "EPSG" && system.GetInt64(1) == kLongitudeLatitude;
}

// The join leaves out tables that gpkg_contents lists but that have no registered geometry column.
// keyColumn stays empty where no column is a key, and Refusal turns that into a reason.
std::vector<FeatureTable> ReadFeatureTables(KySqliteDatabase& database, const std::string* only) {
  KySqliteStatement tables(database,
                           "SELECT c.table_name, g.column_name, g.srs_id FROM gpkg_contents c "
                           "JOIN gpkg_geometry_columns g ON g.table_name = c.table_name "
                           "WHERE c.data_type = 'features' AND (?1 IS NULL OR c.table_name = ?1) "
                           "ORDER BY c.table_name");
  // A null parameter makes `?1 IS NULL` true for each row, so one query serves both for the whole
  // list and for a single name.
  only ? tables.Bind(1, std::string_view(*only)) : tables.BindNull(1);
  std::vector<FeatureTable> found;
  while (tables.Step()) {
    found.push_back(
        {tables.GetText(0), tables.GetText(1), static_cast<std::int32_t>(tables.GetInt64(2)), ""});
  }
  for (FeatureTable& table : found) {
    for (const Column& column : GetColumns(database, table.name)) {
      if (column.key) table.keyColumn = column.name;
    }
  }
  return found;
}

// An empty text means that the table can be used. The key is checked first, so a table that fails
// both tests is refused for its key.
std::string Refusal(const FeatureTable& table, KySqliteDatabase& database) {
  if (table.keyColumn.empty()) return "the table " + table.name + " has no integer key";
  if (!IsLongitudeLatitude(database, table.srsId))
    return "the table " + table.name + " is not in longitude and latitude (EPSG:4326)";
  return "";
}

// A column of the table's own, under a name that no field has: the one wanted, else it with _1, _2 and so on.
std::string FreeColumnName(const std::string& wanted, const std::vector<KyFieldAttr>& fields) {
  const auto taken = [&](const std::string& name) {
    return std::any_of(fields.begin(), fields.end(),
                       [&](const KyFieldAttr& field) { return KyFieldTable::SameName(field.name, name); });
  };
  // With fields geom and geom_1 and geom wanted, both names are found taken and geom_2 comes back.
  std::string name = wanted;
  for (int suffix = 1; taken(name); ++suffix) name = wanted + "_" + std::to_string(suffix);
  return name;
}

}  // namespace

bool CreateBase(KySqliteDatabase& database) {
  // 'GPKG', and version 1.3.
  return database.Execute("PRAGMA application_id = 1196444487; PRAGMA user_version = 10300;") &&
         database.Execute(kBaseTables);
}

// Goes by the three tables and not by application_id, so a file whose header lacks that mark is
// accepted too.
bool IsGeoPackage(KySqliteDatabase& database) {
  return HasTable(database, "gpkg_contents") && HasTable(database, "gpkg_geometry_columns") &&
         HasTable(database, "gpkg_spatial_ref_sys");
}

// SQLite takes table names that differ only in ASCII case as the same, and so does this query. A
// virtual table such as a spatial index counts as a table here; a view does not.
bool HasTable(KySqliteDatabase& database, const std::string& name) {
  KySqliteStatement table(database,
                          "SELECT 1 FROM sqlite_schema WHERE type = 'table' AND name = ? COLLATE NOCASE");
  return table.Bind(1, std::string_view(name)).Step();
}

std::vector<Column> GetColumns(KySqliteDatabase& database, const std::string& table) {
  KySqliteStatement info(database, "SELECT name, type, pk FROM pragma_table_info(?)");
  info.Bind(1, std::string_view(table));
  std::vector<Column> columns;
  std::vector<Column> keys;
  while (info.Step()) {
    Column column{info.GetText(0), Upper(info.GetText(1))};
    // pk is 0 for a column outside the primary key, else its place in the key, counted from 1.
    // SQLite makes a column the rowid only if its type is exactly INTEGER, in any letter case: a
    // table with INT PRIMARY KEY, or with a key of two columns, ends up with no key column here.
    if (info.GetInt64(2) > 0) keys.push_back(column);
    columns.push_back(std::move(column));
  }
  // Only a single integer key is the rows' own id.
  if (keys.size() == 1 && keys[0].type == "INTEGER") {
    for (Column& column : columns) column.key = column.name == keys[0].name;
  }
  return columns;
}

std::optional<KyFieldAttr> FieldOf(const Column& column) {
  // For TEXT(20) the parenthesis is at 4, so base is TEXT and atoi, starting at 5, reads 20 and
  // stops at the closing parenthesis. Without a parenthesis substr takes the whole type and the
  // width keeps its default.
  const std::string base = column.type.substr(0, column.type.find('('));
  for (const auto& [name, type] : kTypes) {
    if (base != name) continue;
    KyFieldAttr field{.name = column.name, .type = type};
    if (base.size() < column.type.size()) field.width = std::atoi(column.type.c_str() + base.size() + 1);
    return field;
  }
  return std::nullopt;
}

// Only text carries its width in the declaration, in the form that FieldOf reads back; WriteWidths
// keeps the others. A type outside the cases is declared as text.
std::string DeclarationOf(const KyFieldAttr& field) {
  switch (field.type) {
    case 1:
      return "INTEGER";
    case 2:
      return "REAL";
    case 4:
      return "BOOLEAN";
    case 5:
      return "DATETIME";
    default:
      return field.width > 0 ? "TEXT(" + std::to_string(field.width) + ")" : "TEXT";
  }
}

// A refused table is reported under the file's name, and the remaining ones are still listed.
std::vector<FeatureTable> ListFeatureTables(KySqliteDatabase& database, const std::string& file) {
  std::vector<FeatureTable> tables = ReadFeatureTables(database, nullptr);
  std::erase_if(tables, [&](const FeatureTable& table) {
    const std::string refusal = Refusal(table, database);
    if (!refusal.empty()) Platform::Report(file + ": " + refusal + "; it is left out");
    return !refusal.empty();
  });
  return tables;
}

std::optional<FeatureTable> FindFeatureTable(KySqliteDatabase& database, const std::string& name,
                                             std::string& reason) {
  const std::vector<FeatureTable> tables = ReadFeatureTables(database, &name);
  if (tables.empty()) {
    reason = "there is no table of features " + name;
    return std::nullopt;
  }
  // On success this empties the reason, so a text left in it by the caller does not survive.
  reason = Refusal(tables[0], database);
  return reason.empty() ? std::optional(tables[0]) : std::nullopt;
}

bool CreateFeatureTable(KySqliteDatabase& database, const std::string& name,
                        const std::vector<KyFieldAttr>& fields) {
  // The fields keep their names and the table's own two columns give way. Neither chosen name is
  // returned: the geometry column can be looked up in gpkg_geometry_columns, and GetColumns
  // recognises the key by its being the INTEGER PRIMARY KEY.
  const std::string geometryColumn = FreeColumnName("geom", fields);
  std::string columns = KySqliteDatabase::Quote(FreeColumnName("fid", fields)) +
                        " INTEGER PRIMARY KEY AUTOINCREMENT NOT NULL, " +
                        KySqliteDatabase::Quote(geometryColumn) + " GEOMETRY, name TEXT, description TEXT";
  for (const KyFieldAttr& field : fields)
    columns += ", " + KySqliteDatabase::Quote(field.name) + " " + DeclarationOf(field);
  if (!database.Execute("CREATE TABLE " + KySqliteDatabase::Quote(name) + " (" + columns + ")")) return false;
  // The name is stored as the identifier too. That column is UNIQUE, so another entry with the
  // same identifier makes the insert fail.
  KySqliteStatement contents(database,
                             "INSERT INTO gpkg_contents (table_name, data_type, identifier, srs_id) "
                             "VALUES (?1, 'features', ?1, ?2)");
  // In z and m, 2 means optional and 0 means prohibited. This fits WriteWkb, which writes heights
  // where there are some and no measures.
  KySqliteStatement geometry(database,
                             "INSERT INTO gpkg_geometry_columns VALUES (?, ?, 'GEOMETRY', ?, 2, 0)");
  // gpkg_contents gets its row first, because the foreign key of gpkg_geometry_columns points to
  // it.
  return contents.Bind(1, std::string_view(name)).Bind(2, std::int64_t{kLongitudeLatitude}).Run() &&
         geometry.Bind(1, std::string_view(name))
             .Bind(2, std::string_view(geometryColumn))
             .Bind(3, std::int64_t{kLongitudeLatitude})
             .Run();
}

// All rows of the table are replaced, so a field that is gone or has lost its width leaves none
// behind. An integer field of width 6 gets a row, since INTEGER cannot carry the 6; a text field
// gets none, since TEXT(6) can.
bool WriteWidths(KySqliteDatabase& database, const std::string& table,
                 const std::vector<KyFieldAttr>& fields) {
  const std::string widths = kWidthsTable;
  if (!database.Execute("CREATE TABLE IF NOT EXISTS " + widths +
                        " (table_name TEXT NOT NULL, field TEXT NOT NULL, width INTEGER NOT NULL, "
                        "PRIMARY KEY (table_name, field))"))
    return false;
  KySqliteStatement forget(database, "DELETE FROM " + widths + " WHERE table_name = ?");
  if (!forget.Bind(1, std::string_view(table)).Run()) return false;
  KySqliteStatement keep(database, "INSERT INTO " + widths + " VALUES (?, ?, ?)");
  for (const KyFieldAttr& field : fields) {
    if (field.type == 3 || field.width == 0) continue;
    keep.Reset();
    keep.Bind(1, std::string_view(table))
        .Bind(2, std::string_view(field.name))
        .Bind(3, std::int64_t{field.width});
    if (!keep.Run()) return false;
  }
  return true;
}

// Changes only fields that are already in the list, so it has to run after they are filled. A row
// for an unknown field is ignored, and a field without a row keeps the width it has.
void ReadWidths(KySqliteDatabase& database, const std::string& table, std::vector<KyFieldAttr>& fields) {
  if (!HasTable(database, kWidthsTable)) return;
  KySqliteStatement widths(database,
                           std::string("SELECT field, width FROM ") + kWidthsTable + " WHERE table_name = ?");
  widths.Bind(1, std::string_view(table));
  while (widths.Step()) {
    for (KyFieldAttr& field : fields) {
      if (field.name == widths.GetText(0) && field.type != 3)
        field.width = static_cast<int>(widths.GetInt64(1));
    }
  }
}

bool DropFeatureTable(KySqliteDatabase& database, const FeatureTable& table) {
  // The spatial index is a virtual table of its own, which dropping the feature table would leave
  // behind, so it is dropped by name: table roads with column geom has rtree_roads_geom.
  const std::string index = "rtree_" + table.name + "_" + table.geometryColumn;
  if (HasTable(database, index) && !database.Execute("DROP TABLE " + KySqliteDatabase::Quote(index)))
    return false;
  // Also the optional tables of the standard and of other writers, where the file has them.
  for (const char* registry : {"gpkg_extensions", "gpkg_ogr_contents", "gpkg_geometry_columns",
                               "gpkg_contents", kFeaturesTable, kWidthsTable}) {
    // The order of the list matters: gpkg_geometry_columns refers to gpkg_contents, so where
    // foreign keys are enforced its row has to go first.
    if (!HasTable(database, registry)) continue;
    KySqliteStatement forget(database,
                             "DELETE FROM " + KySqliteDatabase::Quote(registry) + " WHERE table_name = ?");
    if (!forget.Bind(1, std::string_view(table.name)).Run()) return false;
  }
  // SQLite drops the triggers on the table along with it, those that feed a spatial index
  // included.
  return database.Execute("DROP TABLE " + KySqliteDatabase::Quote(table.name));
}

}  // namespace KyC::Gpkg
