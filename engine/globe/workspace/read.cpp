/*
 * Turns the JSON text of a workspace into a KyWorkSpaceContent, without touching a scene.
 * ReadWorkSpace parses the text and hands it to a Reader, which checks the kind and version and
 * then builds the camera, layers, terrains, memory features, pits and animation pages in turn.
 * Paths go through the origin, which resolves and reads them, and datasets come from the caller's
 * data manager. A refusal on the way unwinds through SourcesOpened, which closes what the reading
 * has opened.
 */
#include "engine/common/fields.h"
#include "engine/feature/geojson/geojson.h"
#include "engine/feature/geojson/json.h"
#include "engine/globe/workspace/workspace_file.h"
#include "engine/render/layers/dataset_layer.h"
#include "engine/render/layers/image_tile_layer.h"
#include "engine/render/layers/layer_file.h"
#include "engine/render/layers/point_tile_layer.h"

namespace KyC {
namespace {

using GeoJson::Member;

// ListOf answers by reference, so its empty list has to outlive the call.
const KyJson kNoEntries = KyJson::array();

// The list of that name; none if it is missing.
const KyJson& ListOf(const KyJson& object, const char* name) {
  const KyJson& list = Member(object, name);
  if (list.is_null()) return kNoEntries;
  if (!list.is_array()) throw KyWorkSpaceRefusal{std::string("its ") + name + " are not a list"};
  return list;
}

std::string TextOf(const KyJson& object, const char* name) {
  const KyJson& text = Member(object, name);
  if (!text.is_string()) throw KyWorkSpaceRefusal{std::string("an entry has no ") + name};
  return text.get<std::string>();
}

// Loads what the member of that name lists into a default object.
template <class T>
T FieldsIn(const KyJson& object, const char* name) {
  KyJson fields = Member(object, name);
  T loaded{};
  // Anything but an object leaves T at its defaults, so a missing or mistyped member is no refusal
  // here, unlike in ListOf.
  if (fields.is_object()) {
    const KyStream stream(fields);
    LoadFields(loaded, stream);
  }
  return loaded;
}

// What a layer's entry sets on it.
KyLayer::Settings SettingsOf(const KyJson& entry) {
  auto settings = FieldsIn<KyLayer::Settings>(entry, "settings");
  // The object ranges have a member of their own beside "settings", as AddSettings in write.cpp
  // writes them. They are filled in second, because the line above makes the whole settings anew.
  settings.objects = FieldsIn<KyObjectRanges>(entry, "objects");
  return settings;
}

// Closes the data sources that were opened since, unless told to keep them.
class SourcesOpened {
 public:
  explicit SourcesOpened(KyDataManager& data) : data_(data), before_(data.GetDataSourceCount()) {}
  SourcesOpened(const SourcesOpened&) = delete;
  SourcesOpened& operator=(const SourcesOpened&) = delete;
  ~SourcesOpened() {
    // Works from the end, so that a removal leaves the indices still to come valid. With 2 sources
    // before and 4 now, it removes index 3 and then 2. It counts on new sources being appended
    // after the old ones.
    for (int index = data_.GetDataSourceCount() - 1; !kept_ && index >= before_; --index)
      data_.RemoveDataSourceAt(index);
  }
  void Keep() { kept_ = true; }

 private:
  KyDataManager& data_;
  int before_;
  bool kept_ = false;
};

// Builds the content of one file. It keeps only references to the origin and the data manager, so
// both must outlive it.
class Reader {
 public:
  Reader(const KyWorkSpaceOrigin& origin, KyDataManager& data) : origin_(origin), data_(data) {}

  KyWorkSpaceContent Read(const KyJson& file) {
    // Comes first, so that a file of another kind or of a later version is refused before it opens
    // a data source.
    CheckKind(file);
    KyWorkSpaceContent content;
    content.camera = FieldsIn<KyCameraState>(file, "camera");
    content.display = FieldsIn<KyDisplaySettings>(file, "display");
    content.display.SetGroundOpaque(content.display.GetGroundOpaque());  // into its range
    for (const KyJson& entry : ListOf(file, "layers")) content.layers.push_back(LayerOf(entry));
    for (const KyJson& entry : ListOf(file, "terrains")) content.terrains.push_back(TerrainOf(entry));
    ReadMemory(Member(file, "memory"), content);
    if (const KyJson& memoryLayer = Member(file, "memoryLayer"); memoryLayer.is_object())
      content.memorySettings = SettingsOf(memoryLayer);
    ReadPits(Member(file, "pits"), content);
    for (const KyJson& entry : ListOf(file, "animationPages"))
      content.animationPages.push_back(PageOf(entry));
    return content;
  }

 private:
  static void CheckKind(const KyJson& file) {
    if (Member(file, "orvane") != "workspace") throw KyWorkSpaceRefusal{"it is not a workspace"};
    const KyJson& version = Member(file, "version");
    // The type is tested before the value is taken, so a version written as "1" in quotes or as
    // 1.5 ends here with a clear reason.
    if (!version.is_number_integer() || version.get<std::int64_t>() < 1)
      throw KyWorkSpaceRefusal{"it has no version"};
    if (version.get<std::int64_t>() > kWorkSpaceVersion) {
      throw KyWorkSpaceRefusal{"it is of version " + version.dump() + ", and this engine reads up to " +
                               std::to_string(kWorkSpaceVersion)};
    }
  }

  static std::unique_ptr<KyAnimationPage> PageOf(const KyJson& entry) {
    if (!entry.is_object()) throw KyWorkSpaceRefusal{"one of its animation pages is not an object"};
    return KyAnimationPage::Read(entry);
  }

  // A server's tile definitions take their tiles from the web, or from the server.
  KyTileDefinition Confined(KyTileDefinition definition) const {
    definition.netPath = origin_.ConfineTileAddress(definition.netPath);
    return definition;
  }
  std::string Confined(const std::string& text) const {
    // A file read from a server may itself hold a tile definition, whose tile address then has to
    // be confined as well. In a folder's workspace the text passes as it was read.
    if (!origin_.IsServer() || !KyTileDefinition::LooksLikeOne(text)) return text;
    const std::optional<KyTileDefinition> definition = KyTileDefinition::Parse(text);
    return definition ? Confined(*definition).Write() : text;
  }

  // The kinds are the ones that EntryOf in write.cpp writes, so a new kind needs a branch in both
  // places.
  std::unique_ptr<KyLayer> LayerOf(const KyJson& entry) const {
    const std::string kind = TextOf(entry, "kind");
    std::unique_ptr<KyLayer> layer;
    if (kind == "file") {
      const std::string path = origin_.Resolve(TextOf(entry, "path"));
      layer = OpenLayer(path, Confined(origin_.Read(path)));
    } else if (kind == "tiles") {
      layer = TileLayerOf(entry);
    } else if (kind == "dataset") {
      layer = std::make_unique<KyDatasetLayer>(DatasetOf(entry));
    } else {
      throw KyWorkSpaceRefusal{"it has a layer of the unknown kind " + kind};
    }
    // Covers a file that OpenLayer cannot open as well as a definition that TileLayerOf cannot
    // parse. It has to stand before SetSettings, which needs a layer.
    if (!layer) throw KyWorkSpaceRefusal{"one of its layers cannot be opened"};
    layer->SetSettings(SettingsOf(entry));
    return layer;
  }

  std::unique_ptr<KyLayer> TileLayerOf(const KyJson& entry) const {
    const std::optional<KyTileDefinition> definition = KyTileDefinition::Parse(TextOf(entry, "definition"));
    if (!definition) return nullptr;
    const std::string name = TextOf(entry, "name");
    // Comparing with true, in place of reading a bool, makes an entry without "points" an image
    // layer.
    if (Member(entry, "points") == true)
      return std::make_unique<KyPointTileLayer>(name, Confined(*definition));
    return std::make_unique<KyImageTileLayer>(name, Confined(*definition));
  }

  // Answers a reference to a dataset that its source in data_ holds, not a copy.
  KyDataset& DatasetOf(const KyJson& entry) const {
    if (origin_.IsServer()) throw KyWorkSpaceRefusal{"a scene server's workspace names no datasets"};
    const KyJson& kind = Member(entry, "source");
    KyDataSource* source = nullptr;
    // The integer test guards the get<int>() after it. An entry whose "source" is missing or is no
    // file kind goes to the other branch, which looks for an open source by name.
    if (kind.is_number_integer() &&
        KyDataSource::IsFileKind(static_cast<KyDataSource::Kind>(kind.get<int>()))) {
      const std::string path = origin_.Resolve(TextOf(entry, "path"));
      source = data_.OpenFileDataSource(path);
      if (!source) throw KyWorkSpaceRefusal{"cannot open the data source " + path};
    } else {
      const std::string name = TextOf(entry, "server");
      source = data_.GetDataSourceByName(name);
      if (!source) {
        throw KyWorkSpaceRefusal{"it names the database " + name +
                                 ", which is not open; open it first, for a workspace holds no password"};
      }
    }
    // A GeoJSON file is one dataset, which takes the file's name when it is read again.
    const bool wholeFile =
        source->GetKind() == KyDataSource::Kind::kGeoJson && source->GetDatasetCount() == 1;
    // Required even when wholeFile holds, though the only dataset is then taken whatever its name.
    const std::string name = TextOf(entry, "dataset");
    KyDataset* dataset = wholeFile ? source->GetDatasetAt(0) : source->FindDatasetByName(name);
    if (!dataset) throw KyWorkSpaceRefusal{source->GetName().Bytes() + " has no dataset " + name};
    return *dataset;
  }

  std::unique_ptr<KyTerrain> TerrainOf(const KyJson& entry) const {
    const std::string path = origin_.Resolve(TextOf(entry, "path"));
    std::unique_ptr<KyTerrain> terrain = KyTerrain::Open(path, Confined(origin_.Read(path)));
    if (!terrain) throw KyWorkSpaceRefusal{"one of its terrains cannot be opened"};
    if (const KyJson& name = Member(entry, "name"); name.is_string())
      terrain->SetName(name.get<std::string>());
    if (const KyJson& caption = Member(entry, "caption"); caption.is_string())
      terrain->SetCaption(caption.get<std::string>());
    // Only an explicit false hides the terrain; an entry without the member gives a visible one.
    terrain->SetVisible(Member(entry, "visible") != false);
    return terrain;
  }

  // The features stay in the store until it ends, and are then loose.
  static KyFeatureArray FeaturesOf(const KyJson& collection, const char* what, KyFeatureStore& store) {
    if (collection.is_null()) return {};
    if (!ReadGeoJson(GeoJson::Dump(collection), what, store))
      throw KyWorkSpaceRefusal{std::string("its ") + what + " cannot be read"};
    return store.GetAllFeatures();
  }

  static void ReadMemory(const KyJson& collection, KyWorkSpaceContent& content) {
    // The store ends with this method, which sets the features loose. The remainder is there only
    // after FeaturesOf has filled the store, and has to be taken before the store ends.
    KyFeatureStore store;
    content.memory = FeaturesOf(collection, "memory features", store);
    content.memoryRemainder = store.GetRemainder();
  }

  static void ReadPits(const KyJson& collection, KyWorkSpaceContent& content) {
    KyFeatureStore store;
    for (const KyRef<KyFeature>& feature : FeaturesOf(collection, "pits", store)) {
      // The cast gives null for a geometry of another class and for a feature without one, so both
      // are refused.
      auto* pit = dynamic_cast<KyGeoPit*>(feature->GetGeometry());
      if (!pit) throw KyWorkSpaceRefusal{"one of its pits is not a pit"};
      // The list takes its own KyRef to the pit, since the feature and the store end with this
      // method.
      content.pits.emplace_back(feature->GetName(), pit);
    }
  }

  const KyWorkSpaceOrigin& origin_;
  KyDataManager& data_;
};

}  // namespace

KyWorkSpaceContent ReadWorkSpace(std::string_view text, const KyWorkSpaceOrigin& origin,
                                 KyDataManager& data) {
  // Stands outside the try block, so that on a refusal the layers built so far are destroyed
  // first, and the sources that their datasets belong to are closed after them.
  SourcesOpened opened(data);
  try {
    size_t spareDepth = 0;
    KyWorkSpaceContent content = Reader(origin, data).Read(GeoJson::Parse(text, spareDepth));
    // Reached only when everything has been read and built. From here on the sources stay open for
    // the layers that use them.
    opened.Keep();
    return content;
  } catch (const GeoJson::Refusal& refusal) {
    // Turns the parser's refusal into the one type that OpenWorkSpace and ConnectServer catch.
    throw KyWorkSpaceRefusal{refusal.reason};
  }
}

}  // namespace KyC
