/*
 * Takes features apart into rows, and puts rows together again as one GeoJSON text. ToRow gives
 * each column its value and keeps what has no place there in the rest, which Add merges back into
 * the feature. Make then writes folders before what they hold. It moves the features out as it
 * goes, so it gives its result only once.
 */
#include "engine/data/rows/feature_rows.h"

#include <algorithm>

#include "engine/feature/feature_folder.h"
#include "engine/feature/geojson/feature_writer.h"

namespace KyC::Rows {

using GeoJson::Member;

Row ToRow(const KyFeature& feature, const std::vector<std::string>& columns) {
  KyJson settings = KyJson::object();
  if (feature.GetType() == KyFeature::Type::kFolder) settings["folder"] = feature.GetID();
  if (const KyFeatureFolder* parent = feature.GetParent(); parent && parent->GetID() != 0)
    settings["in"] = parent->GetID();
  KyJson written = GeoJson::WriteFeature(feature, std::move(settings));
  KyJson properties = Member(written, "properties").is_object() ? written["properties"] : KyJson::object();

  Row row{.geometry = written["geometry"], .rest = KyJson::object()};
  // For the single column "name", the properties name "A" and depth 3 give the value "A" and leave
  // depth for the rest. Erasing keeps a property from being stored twice.
  for (const std::string& column : columns) {
    row.values.push_back(Member(properties, column.c_str()));
    properties.erase(column);
  }
  if (!properties.empty()) row.rest["properties"] = std::move(properties);
  // Well-known binary has no room for a geometry's foreign members.
  KyJson foreign = KyJson::object();
  GeoJson::AppendAllBut(foreign, row.geometry, {"type", "coordinates", "geometries"});
  if (!foreign.empty()) row.rest["geometry"] = std::move(foreign);
  GeoJson::AppendAllBut(row.rest, written, {"type", "id", "properties", "geometry"});
  return row;
}

bool IsOwnText(const std::string& column) { return column == "name" || column == "description"; }

void CollectionMaker::Add(std::int64_t id, KyJson properties, KyJson geometry, const KyJson& rest) {
  // Properties that have no column of their own come with the rest of the feature.
  GeoJson::AppendAllBut(properties, Member(rest, "properties"), {});
  if (geometry.is_object()) GeoJson::AppendAllBut(geometry, Member(rest, "geometry"), {});
  KyJson feature = {{"type", "Feature"},
                    {"id", id},
                    {"properties", std::move(properties)},
                    {"geometry", std::move(geometry)}};
  GeoJson::AppendAllBut(feature, rest, {"type", "id", "geometry", "properties"});
  // A later feature with the same ID replaces the earlier one.
  features_[id] = std::move(feature);
}

std::string CollectionMaker::Make() {
  KyJson list = KyJson::array();
  for (const auto& [id, feature] : features_) Place(id, list);
  return GeoJson::Dump({{"type", "FeatureCollection"}, {"features", std::move(list)}});
}

// A folder that is missing, or that would hold itself, leaves the feature at the top.
void CollectionMaker::Place(std::int64_t id, KyJson& list) {
  std::vector<std::int64_t> chain;
  // Climbs through the folders to the top, or to one already placed, whose JSON has been moved out
  // and must not be read again. With 5 in 3 and 3 in 1, the chain is 5, 3, 1 and the list gets 1,
  // 3, 5.
  for (std::int64_t at = id; at != 0 && !placed_.contains(at);) {
    if (std::find(chain.begin(), chain.end(), at) != chain.end()) {
      // If 2 is in 3 and 3 in 2, the climb from 2 comes back to 2 after 3. So 3 loses its folder
      // and is written first, with 2 still in it.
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

}  // namespace KyC::Rows
