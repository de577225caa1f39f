/*
 * Turns the rows of a feature table into one GeoJSON text and has ReadGeoJson fill the feature
 * store from it. The columns are sorted out once, when the reader is made; each row then gives an
 * id, properties, a geometry and the further JSON that our own table keeps under the same id. A
 * row that is refused throws, and ReadTable turns that into a reason, so the store is not touched
 * before the text is complete.
 */
#include "engine/data/gpkg/table_reader.h"

#include <map>

#include "engine/data/gpkg/binary_geometry.h"
#include "engine/data/rows/feature_rows.h"
#include "engine/data/sqlite/statement.h"
#include "engine/feature/geojson/geojson.h"

namespace KyC::Gpkg {
namespace {

using GeoJson::Refusal;

struct Mapping {
  std::vector<Column> columns;
  std::vector<KyFieldAttr> fields;
  // For each column: the field it holds, or the feature's name or description.
  std::vector<const KyFieldAttr*> held;
};

// A name that is not UTF-8 cannot be a property's, which JSON would mend, so its column is left alone.
bool IsText(const std::string& name) {
  const KyJson mended = GeoJson::Parse(KyJsonText{GeoJson::Dump(KyJson(name))});
  return mended.is_string() && mended.get_ref<const std::string&>() == name;
}

// A table's own text column goes into `columns` but gets no field, so `fields` can be the shorter
// list. Both keep the order of the table, and ReadProperties relies on that to pair them.
Mapping MapColumns(KySqliteDatabase& database, const FeatureTable& table) {
  Mapping mapping;
  for (const Column& column : GetColumns(database, table.name)) {
    if (column.key || column.name == table.geometryColumn || !IsText(column.name)) continue;
    if (Rows::IsOwnText(column.name)) {
      mapping.columns.push_back(column);
    } else if (std::optional<KyFieldAttr> field = FieldOf(column)) {
      mapping.columns.push_back(column);
      mapping.fields.push_back(std::move(*field));
    }
  }
  return mapping;
}

// Goes by the type of the stored value and not by the column's, because SQLite lets most columns
// hold values of other types. In a boolean field the integer 1 becomes true, while a text is
// passed on as it is. A blob gives null.
KyJson ValueAt(const KySqliteStatement& row, int column, const KyFieldAttr* field) {
  switch (row.GetType(column)) {
    case SQLITE_INTEGER:
      if (field && field->type == 4) return row.GetInt64(column) != 0;
      return row.GetInt64(column);
    case SQLITE_FLOAT:
      return row.GetDouble(column);
    case SQLITE_TEXT:
      return row.GetText(column);
    default:
      return nullptr;
  }
}

// Reads all parts at once, keyed by feature id, so that Make needs no query for each row. Without
// the table the map is empty.
std::map<std::int64_t, KyJson> ReadRests(KySqliteDatabase& database, const std::string& table) {
  std::map<std::int64_t, KyJson> parts;
  if (!HasTable(database, kFeaturesTable)) return parts;
  KySqliteStatement rows(database,
                         std::string("SELECT fid, json FROM ") + kFeaturesTable + " WHERE table_name = ?");
  rows.Bind(1, std::string_view(table));
  while (rows.Step()) parts[rows.GetInt64(0)] = GeoJson::Parse(KyJsonText{rows.GetText(1)});
  return parts;
}

// Holds references to the database and the table's description, so both must outlive it.
class TableReader {
 public:
  TableReader(KySqliteDatabase& database, const FeatureTable& table)
      : database_(database), table_(table), mapping_(MapColumns(database, table)) {}

  std::string Make() {
    std::map<std::int64_t, KyJson> rests = ReadRests(database_, table_.name);
    // The key is result column 0, the geometry 1, and the mapped columns follow from 2.
    // ReadGeometry and ReadProperties count on these places.
    std::string columns =
        KySqliteDatabase::Quote(table_.keyColumn) + ", " + KySqliteDatabase::Quote(table_.geometryColumn);
    for (const Column& column : mapping_.columns) columns += ", " + KySqliteDatabase::Quote(column.name);
    KySqliteStatement rows(database_, "SELECT " + columns + " FROM " + KySqliteDatabase::Quote(table_.name));
    if (!rows) throw Refusal{database_.GetError()};
    Rows::CollectionMaker collection;
    while (rows.Step()) {
      const std::int64_t id = rows.GetInt64(0);
      // SQLite allows keys of zero and below. One such row, or one above the store's limit,
      // refuses the whole table.
      if (id <= 0 || id > KyFeatureStore::kMaxWishedId) throw Refusal{"a feature's id is out of range"};
      const auto rest = rests.find(id);
      collection.Add(id, ReadProperties(rows), ReadGeometry(rows),
                     rest == rests.end() ? KyJson::object() : std::move(rest->second));
    }
    return collection.Make();
  }

  // Empties the list that ReadProperties indexes, so it may be called only after Make.
  std::vector<KyFieldAttr> TakeFields() { return std::move(mapping_.fields); }

 private:
  KyJson ReadProperties(const KySqliteStatement& row) {
    KyJson properties = KyJson::object();
    // Advances only at columns that have a field. With columns name, depth, description and kind,
    // the fields are depth and kind, and `held` is null, fields[0], null, fields[1]. The step
    // comes before the check for null, or an empty value would shift all later fields.
    size_t field = 0;
    for (size_t i = 0; i < mapping_.columns.size(); ++i) {
      const int column = static_cast<int>(i) + 2;
      const bool ownText = Rows::IsOwnText(mapping_.columns[i].name);
      const KyFieldAttr* held = ownText ? nullptr : &mapping_.fields[field++];
      // A null is no text, and a field that the feature does not have.
      if (row.GetType(column) == SQLITE_NULL) continue;
      GeoJson::Append(properties, mapping_.columns[i].name, ValueAt(row, column, held));
    }
    return properties;
  }

  KyJson ReadGeometry(const KySqliteStatement& row) const {
    if (row.GetType(1) != SQLITE_BLOB) return nullptr;
    std::int32_t srsId = 0;
    KyJson geometry = ReadBinaryGeometry(row.GetBlob(1), srsId);
    // The geometry's header may carry the file's own number for the system or the usual one. Both
    // mean the same for a table that passed the check for longitude and latitude.
    if (srsId != table_.srsId && srsId != kLongitudeLatitude)
      throw Refusal{"a geometry is in another system"};
    return geometry;
  }

  KySqliteDatabase& database_;
  const FeatureTable& table_;
  Mapping mapping_;
};

}  // namespace

bool ReadTable(KySqliteDatabase& database, const FeatureTable& table, KyFeatureStore& features,
               std::vector<KyFieldAttr>& fields, std::string& reason) {
  std::string text;
  TableReader maker(database, table);
  try {
    text = maker.Make();
  } catch (const Refusal& refusal) {
    reason = refusal.reason;
    return false;
  }
  if (!ReadGeoJson(text, table.name, features)) {
    reason = "its features are not sound";
    return false;
  }
  fields = maker.TakeFields();
  // Comes after the fields are handed over, since it only fills in widths that their column types
  // do not give.
  ReadWidths(database, table.name, fields);
  return true;
}

}  // namespace KyC::Gpkg
