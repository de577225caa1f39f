/*
 * Packs a network's two tables into one GeoJSON collection and takes them out again. Combine marks
 * each feature with the role of its table and puts the name, record and columns into the
 * collection's own member. Find recognises such a file by that record, and TableText uses the
 * record to turn a table name into a role, then picks the features with that role and removes the
 * mark.
 */
#include "engine/data/network/network_file.h"

#include "engine/data/network/network_record.h"
#include "engine/feature/geojson/json.h"
#include "platform/system.h"

namespace KyC::NetworkFile {
namespace {

constexpr const char* kRoles[] = {"node", "edge"};

std::optional<KyJson> ParsedNetwork(std::string_view text) {
  // Most files hold features only, and need not be read twice to learn that.
  if (text.find("\"network\"") == std::string_view::npos) return std::nullopt;
  try {
    size_t spareDepth = 0;
    KyJson file = GeoJson::Parse(text, spareDepth);
    if (GeoJson::Member(GeoJson::Member(file, GeoJson::kOwnMember), "network").is_object()) return file;
  } catch (const GeoJson::Refusal&) {
    // Not JSON, so no network: the reader of features says why.
  }
  return std::nullopt;
}

}  // namespace

std::optional<KyStoredDataset> Find(std::string_view text) {
  const std::optional<KyJson> file = ParsedNetwork(text);
  if (!file) return std::nullopt;
  // ParsedNetwork has made sure that the own member and its network object exist, so plain
  // indexing will do. The name was not checked; if it is no string, it is given as empty.
  const KyJson& own = (*file)[GeoJson::kOwnMember];
  const KyJson& name = GeoJson::Member(own, "name");
  return KyStoredDataset{name.is_string() ? name.get<std::string>() : "", GeoJson::Dump(own["network"])};
}

std::optional<std::string> TableText(std::string_view text, const std::string& table) {
  const std::optional<KyJson> file = ParsedNetwork(text);
  const std::optional<KyNetworkRecord> record =
      file ? ReadNetworkRecord(GeoJson::Dump((*file)[GeoJson::kOwnMember]["network"])) : std::nullopt;
  if (!record || (table != record->nodes && table != record->edges)) {
    Platform::Report("the file holds no network table " + table);
    return std::nullopt;
  }
  const std::string role = table == record->nodes ? kRoles[0] : kRoles[1];
  KyJson features = KyJson::array();
  for (const KyJson& feature : GeoJson::Member(*file, "features")) {
    const KyJson& own = GeoJson::Member(feature, GeoJson::kOwnMember);
    // A feature with the other role, or with none, belongs to the other table or to no table and
    // is passed over.
    if (GeoJson::Member(own, "role") != role) continue;
    KyJson kept = feature;
    kept[GeoJson::kOwnMember].erase("role");
    // Combine gives an own member to features that had none. Dropping it once it is empty brings
    // such a feature back to its earlier form.
    if (kept[GeoJson::kOwnMember].empty()) kept.erase(GeoJson::kOwnMember);
    features.push_back(std::move(kept));
  }
  const KyJson& columns = GeoJson::Member(
      GeoJson::Member(GeoJson::Member((*file)[GeoJson::kOwnMember], "tables"), table.c_str()), "fields");
  KyJson alone = {{"type", "FeatureCollection"}};
  if (columns.is_array()) alone[GeoJson::kOwnMember] = {{"fields", columns}};
  alone["features"] = std::move(features);
  return GeoJson::Dump(alone);
}

std::string Combine(const KySaveSet& changes, const std::vector<std::string>& tableTexts) {
  KyJson tables = KyJson::object();
  KyJson features = KyJson::array();
  // One index picks the text, the table's name and the role, so tableTexts and changes.tables must
  // have the same order, and there must be a table for each text used.
  for (size_t index = 0; index < tableTexts.size() && index < std::size(kRoles); ++index) {
    size_t spareDepth = 0;
    KyJson collection = GeoJson::Parse(tableTexts[index], spareDepth);
    tables[changes.tables[index].name] = {
        {"fields", GeoJson::Member(collection[GeoJson::kOwnMember], "fields")}};
    for (KyJson& feature : collection["features"]) {
      KyJson& own = feature[GeoJson::kOwnMember];
      // Indexing a feature that has no own member creates a null one, which must become an object
      // before it can hold the role.
      if (!own.is_object()) own = KyJson::object();
      own["role"] = kRoles[index];
      features.push_back(std::move(feature));
    }
  }
  size_t spareDepth = 0;
  // The record is parsed and nested as an object, not stored as a string, because ParsedNetwork
  // accepts a file only if its network member is an object.
  const KyJson own = {{"name", changes.networkName},
                      {"network", GeoJson::Parse(changes.network, spareDepth)},
                      {"tables", std::move(tables)}};
  return GeoJson::Dump({{"type", "FeatureCollection"}, {GeoJson::kOwnMember, own}, {"features", features}});
}

}  // namespace KyC::NetworkFile
