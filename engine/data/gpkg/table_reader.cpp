#include "engine/data/gpkg/table_reader.h"

#include <algorithm>
#include <map>
#include <set>

#include "engine/data/gpkg/binary_geometry.h"
#include "engine/data/sqlite/statement.h"
#include "engine/feature/geojson/geojson.h"

// A table is read as the GeoJSON collection that it stands for, so that a feature comes out of it exactly as
// out of a GeoJSON file: the columns are its properties, the geometry its GeoJSON geometry, and our own table
// adds what GeoJSON keeps in its foreign members.

namespace KyC::Gpkg {
namespace {

using GeoJson::Member;
using GeoJson::Refusal;

struct Mapping {
  std::vector<Column> columns;
  std::vector<KyFieldAttr> fields;
  // For each column: the field it holds, or the feature's name or description.
  std::vector<const KyFieldAttr*> held;
};

bool IsOwnText(const std::string& name) { return name == "name" || name == "description"; }

Mapping MapColumns(KySqliteDatabase& database, const FeatureTable& table) {
  Mapping mapping;
  for (const Column& column : GetColumns(database, table.name)) {
    if (column.key || column.name == table.geometryColumn) continue;
    if (IsOwnText(column.name)) {
      mapping.columns.push_back(column);
    } else if (std::optional<KyFieldAttr> field = FieldOf(column)) {
      mapping.columns.push_back(column);
      mapping.fields.push_back(std::move(*field));
    }
  }
  return mapping;
}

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

std::map<std::int64_t, KyJson> ReadOwnParts(KySqliteDatabase& database, const std::string& table) {
  std::map<std::int64_t, KyJson> parts;
  if (!HasTable(database, kFeaturesTable)) return parts;
  KySqliteStatement rows(database,
                         std::string("SELECT fid, json FROM ") + kFeaturesTable + " WHERE table_name = ?");
  rows.Bind(1, std::string_view(table));
  while (rows.Step()) parts[rows.GetInt64(0)] = GeoJson::Parse(KyJsonText{rows.GetText(1)});
  return parts;
}

class CollectionMaker {
 public:
  CollectionMaker(KySqliteDatabase& database, const FeatureTable& table)
      : database_(database), table_(table), mapping_(MapColumns(database, table)) {}

  std::string Make() {
    const std::map<std::int64_t, KyJson> ownParts = ReadOwnParts(database_, table_.name);
    std::string columns =
        KySqliteDatabase::Quote(table_.keyColumn) + ", " + KySqliteDatabase::Quote(table_.geometryColumn);
    for (const Column& column : mapping_.columns) columns += ", " + KySqliteDatabase::Quote(column.name);
    KySqliteStatement rows(database_, "SELECT " + columns + " FROM " + KySqliteDatabase::Quote(table_.name));
    if (!rows) throw Refusal{database_.GetError()};
    while (rows.Step()) {
      const std::int64_t id = rows.GetInt64(0);
      if (id <= 0 || id > KyFeatureStore::kMaxWishedId) throw Refusal{"a feature's id is out of range"};
      const auto own = ownParts.find(id);
      features_[id] = MakeFeature(rows, own == ownParts.end() ? KyJson::object() : own->second);
    }
    KyJson list = KyJson::array();
    for (const auto& [id, feature] : features_) Place(id, list);
    return GeoJson::Dump({{"type", "FeatureCollection"}, {"features", std::move(list)}});
  }

  std::vector<KyFieldAttr> TakeFields() { return std::move(mapping_.fields); }

 private:
  KyJson MakeFeature(const KySqliteStatement& row, KyJson own) {
    KyJson feature = {{"type", "Feature"}, {"id", row.GetInt64(0)}};
    KyJson properties = KyJson::object();
    size_t field = 0;
    for (size_t i = 0; i < mapping_.columns.size(); ++i) {
      const int column = static_cast<int>(i) + 2;
      const bool ownText = IsOwnText(mapping_.columns[i].name);
      const KyFieldAttr* held = ownText ? nullptr : &mapping_.fields[field++];
      if (ownText && row.GetType(column) == SQLITE_NULL) continue;
      GeoJson::Append(properties, mapping_.columns[i].name, ValueAt(row, column, held));
    }
    // Properties that have no column of their own come with the rest of the feature.
    GeoJson::AppendAllBut(properties, Member(own, "properties"), {});
    own.erase("properties");
    feature["properties"] = std::move(properties);
    feature["geometry"] = ReadGeometry(row);
    GeoJson::AppendAllBut(feature, own, {"type", "id", "geometry"});
    return feature;
  }

  KyJson ReadGeometry(const KySqliteStatement& row) {
    if (row.GetType(1) != SQLITE_BLOB) return nullptr;
    std::int32_t srsId = 0;
    KyJson geometry = ReadBinaryGeometry(row.GetBlob(1), srsId);
    if (srsId != table_.srsId && srsId != kLongitudeLatitude)
      throw Refusal{"a geometry is in another system"};
    return geometry;
  }

  // A feature comes after the folder that holds it, as a collection must have it. A folder that is missing,
  // or that would hold itself, leaves the feature at the top.
  void Place(std::int64_t id, KyJson& list) {
    std::vector<std::int64_t> chain;
    for (std::int64_t at = id; at != 0 && !placed_.contains(at);) {
      if (std::find(chain.begin(), chain.end(), at) != chain.end()) {
        features_[chain.back()][GeoJson::kOwnMember].erase("in");
        break;
      }
      chain.push_back(at);
      const KyJson& in = Member(Member(features_[at], GeoJson::kOwnMember), "in");
      const std::int64_t parent = in.is_number_integer() ? in.get<std::int64_t>() : 0;
      at = features_.contains(parent) ? parent : 0;
    }
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
      placed_.insert(*it);
      list.push_back(std::move(features_[*it]));
    }
  }

  KySqliteDatabase& database_;
  const FeatureTable& table_;
  Mapping mapping_;
  std::map<std::int64_t, KyJson> features_;
  std::set<std::int64_t> placed_;
};

}  // namespace

bool ReadTable(KySqliteDatabase& database, const FeatureTable& table, KyFeatureStore& features,
               std::vector<KyFieldAttr>& fields, std::string& reason) {
  std::string text;
  CollectionMaker maker(database, table);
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
  return true;
}

}  // namespace KyC::Gpkg
