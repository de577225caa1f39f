#include <filesystem>

#include "engine/common/file.h"
#include "engine/data/field_table.h"
#include "engine/data/network/network_file.h"
#include "engine/data/store.h"
#include "engine/feature/geojson/geojson.h"
#include "engine/feature/geojson/json.h"
#include "platform/system.h"

// One GeoJSON file is one table. Its columns are kept in the collection's own member, as
// "fields": [{"name", "type", "width"}], so that a type that the values do not show comes back.

namespace KyC {
namespace {

constexpr char kFields[] = "fields";

std::vector<KyFieldAttr> ReadFieldTable(const KyJsonText& remainder) {
  std::vector<KyFieldAttr> table;
  const KyJson collection = GeoJson::Parse(remainder);
  const KyJson& listed = GeoJson::Member(GeoJson::Member(collection, GeoJson::kOwnMember), kFields);
  if (!listed.is_array()) return table;
  for (const KyJson& entry : listed) {
    const KyFieldAttr field{
        GeoJson::Member(entry, "name").is_string() ? entry["name"].get<std::string>() : "",
        GeoJson::Member(entry, "width").is_number_integer() ? entry["width"].get<int>() : -1,
        GeoJson::Member(entry, "type").is_number_integer() ? entry["type"].get<int>() : 0};
    // What another hand wrote wrongly is left to be found from the values.
    std::string reason;
    if (KyFieldTable::CanAdd(table, field, {}, reason)) table.push_back(field);
  }
  return table;
}

KyJsonText WithFieldTable(const KyJsonText& remainder, const std::vector<KyFieldAttr>& fields) {
  KyJson written = GeoJson::Parse(remainder);
  KyJson& own = written[GeoJson::kOwnMember];
  if (!own.is_object()) own = KyJson::object();
  KyJson& listed = own[kFields] = KyJson::array();
  for (const KyFieldAttr& field : fields)
    listed.push_back({{"name", field.name}, {"type", field.type}, {"width", field.width}});
  return {GeoJson::Dump(written)};
}

class GeoJsonStore : public KyDataStore {
 public:
  GeoJsonStore(std::string path, std::optional<std::string> text)
      : path_(std::move(path)), text_(std::move(text)) {}

  std::vector<KyStoredDataset> List() override {
    if (!text_ && !written_) return {};
    // A file may hold a network instead: its two tables and its record.
    const std::optional<std::string> text = text_ ? text_ : KyFile::Read(path_);
    if (text) {
      if (std::optional<KyStoredDataset> network = NetworkFile::Find(*text)) return {std::move(*network)};
    }
    return {{StemOfUtf8(path_), ""}};
  }

  bool Load(const std::string& name, KyFeatureStore& features, std::vector<KyFieldAttr>& fields) override {
    std::optional<std::string> text = std::exchange(text_, std::nullopt);
    if (!text) text = KyFile::Read(path_);
    if (text && NetworkFile::Find(*text)) text = NetworkFile::TableText(*text, name);
    if (!text || !ReadGeoJson(*text, path_, features)) return false;
    fields = ReadFieldTable(features.GetRemainder());
    KyFieldTable::AddMissing(features.GetAllFeatures(), fields);
    written_ = true;
    return true;
  }

  bool Write(const KySaveSet& changes) override {
    if (!changes.network.empty()) return WriteNetwork(changes);
    if (changes.tables.size() != 1) {
      Platform::Report("the GeoJSON file " + path_ + " holds one table of features");
      return false;
    }
    const KyTableChanges& table = changes.tables.front();
    // A dataset new to the file would take the place of the one stored there, which may only be closed.
    if (table.whole && !List().empty()) {
      Platform::Report("the GeoJSON file " + path_ + " holds a dataset already");
      return false;
    }
    // The file is written whole and then put in place of the old one in a single rename.
    if (!KyFile::Write(
            path_, WriteGeoJson(table.features, WithFieldTable(table.features.GetRemainder(), table.fields))))
      return false;
    written_ = true;
    return true;
  }

  bool Drop(const std::string& /*name*/) override {
    if (!KyFile::Delete(path_)) return false;
    text_.reset();
    written_ = false;
    return true;
  }

 private:
  bool WriteNetwork(const KySaveSet& changes) {
    std::vector<std::string> tables;
    for (const KyTableChanges& table : changes.tables)
      tables.push_back(
          WriteGeoJson(table.features, WithFieldTable(table.features.GetRemainder(), table.fields)));
    if (!KyFile::Write(path_, NetworkFile::Combine(changes, tables))) return false;
    written_ = true;
    return true;
  }

  std::string path_;
  // What was read on opening, for the first Load.
  std::optional<std::string> text_;
  // Whether the file holds the table: it was read or written.
  bool written_ = false;
};

}  // namespace

std::unique_ptr<KyDataStore> OpenGeoJsonStore(const std::string& path, bool create) {
  if (path.empty()) {
    Platform::Report("a GeoJSON data source needs a path");
    return nullptr;
  }
  if (!create) {
    std::optional<std::string> text = KyFile::Read(path);
    return text ? std::make_unique<GeoJsonStore>(path, std::move(text)) : nullptr;
  }
  std::error_code error;
  if (std::filesystem::exists(PathOfUtf8(path), error) || error) {
    Platform::Report("a new data source never replaces a file, and " + path + " is there");
    return nullptr;
  }
  return std::make_unique<GeoJsonStore>(path, std::nullopt);
}

}  // namespace KyC
