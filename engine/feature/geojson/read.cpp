#include <map>
#include <unordered_set>

#include "engine/feature/geojson/extent.h"
#include "engine/feature/geojson/geojson.h"
#include "engine/feature/geojson/geometries.h"
#include "engine/feature/geojson/properties.h"
#include "platform/system.h"

// A feature's remainder has its foreign members, the hints for its `properties` and `geometry`, and an `id`
// unless the file's id became the feature's own: null if the file gave none.

namespace KyC::GeoJson {
namespace {

// Keeps the features aside until the whole file has proved sound.
class FeatureReader {
 public:
  void Read(const KyJson& source) {
    if (Member(source, "type") != "Feature") throw Refusal{"it is not a feature"};
    CheckCrs(source);
    const KyJson& settings = Member(source, kOwnMember);
    KyFeature& feature = Place(settings);
    feature.SetVisible(Member(settings, "visible") != false);

    KyJson remainder = KyJson::object();
    if (!TakeId(Member(source, "id"), feature)) remainder["id"] = Member(source, "id");
    remainder["properties"] = ReadProperties(Member(source, "properties"), feature);
    if (const KyJson& geometry = Member(source, "geometry"); !geometry.is_null()) {
      feature.SetGeometryDirectly(ReadGeometry(geometry, settings, remainder["geometry"]));
    }
    AppendAllBut(remainder, source, {"type", "id", "properties", "geometry", kOwnMember});
    feature.SetRemainder({Dump(remainder)});
  }

  void ReadAll(const KyJson& features) {
    if (!features.is_array()) throw Refusal{"it has no list of features"};
    for (size_t i = 0; i < features.size(); ++i) {
      try {
        Read(features[i]);
      } catch (const Refusal& refusal) {
        throw Refusal{"feature " + std::to_string(i + 1) + ": " + refusal.reason};
      }
    }
  }

  void AddTo(KyFeatureStore& store) {
    std::int64_t freeId = 0;
    for (const auto& [feature, folder] : entries_) {
      // Left to the store, it might take the id of a later one.
      while (feature->GetID() == 0) {
        if (!ids_.contains(++freeId)) feature->WishForID(freeId);
      }
      (folder ? *folder : store.GetTop()).Add(feature);
    }
  }

 private:
  struct Entry {
    KyRef<KyFeature> feature;
    KyFeatureFolder* folder;
  };
  struct Folder {
    KyFeatureFolder* folder = nullptr;
    int depth = 0;
  };

  // A new feature or folder. It can only be in a folder that came before it, so there are no cycles.
  KyFeature& Place(const KyJson& settings) {
    const auto found = folders_.find(Dump(Member(settings, "in")));
    const Folder parent = found == folders_.end() ? Folder() : found->second;
    if (parent.depth > KyFeatureFolder::kMaxDepth) throw Refusal{"folders are nested too deeply"};
    const KyJson& key = Member(settings, "folder");
    const KyRef<KyFeatureFolder> folder = key.is_null() ? nullptr : MakeRef<KyFeatureFolder>();
    if (folder) folders_[Dump(key)] = {folder.get(), parent.depth + 1};
    entries_.push_back({folder ? KyRef<KyFeature>(folder) : MakeRef<KyFeature>(), parent.folder});
    return *entries_.back().feature;
  }

  bool TakeId(const KyJson& id, KyFeature& feature) {
    const std::int64_t number = id.is_number_integer() ? id.get<std::int64_t>() : 0;
    if (number <= 0 || number > KyFeatureStore::kMaxWishedId || !ids_.insert(number).second) return false;
    feature.WishForID(number);
    return true;
  }

  std::vector<Entry> entries_;
  std::map<std::string, Folder> folders_;
  std::unordered_set<std::int64_t> ids_;
};

KyJson ParseAsCollection(std::string_view text) {
  size_t spareDepth = 0;
  KyJson root = Parse(text, spareDepth);
  if (Member(root, "type") == "FeatureCollection") return root;
  // It will be saved inside a collection, its list and a feature, and must load again then.
  constexpr size_t kLevelsAround = 3;
  if (spareDepth < kLevelsAround) throw Refusal{"it is nested too deeply"};
  if (Member(root, "type") != "Feature")
    root = {{"type", "Feature"}, {"geometry", root.is_null() ? KyJson::object() : std::move(root)}};
  return {{"features", KyJson::array({std::move(root)})}};
}

void Read(std::string_view text, KyFeatureStore& store) {
  const KyJson collection = ParseAsCollection(text);
  CheckCrs(collection);
  FeatureReader reader;
  reader.ReadAll(Member(collection, "features"));
  reader.AddTo(store);
  KyJson remainder = KyJson::object();
  AppendAllBut(remainder, collection, {"type", "features"});
  store.SetRemainder({Dump(remainder)});
}

}  // namespace
}  // namespace KyC::GeoJson

bool KyC::ReadGeoJson(std::string_view text, const KyString& name, KyFeatureStore& store) {
  try {
    GeoJson::Read(text, store);
    return true;
  } catch (const GeoJson::Refusal& refusal) {
    Platform::Report("cannot read " + name.Bytes() + " as GeoJSON: " + refusal.reason);
    return false;
  }
}
