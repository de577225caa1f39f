/*
 * Writes the scene as the JSON text that ReadWorkSpace takes back. WriteWorkSpace gathers the
 * camera, display, layers, terrains, memory layer, pits and animation pages into one object, with
 * a helper for each of the larger lists, and dumps it. The member names and layer kinds have to
 * stay in step with read.cpp, which refuses unknown kinds and versions above its own.
 */
#include "engine/common/fields.h"
#include "engine/data/data_source.h"
#include "engine/feature/geojson/geojson.h"
#include "engine/feature/geojson/json.h"
#include "engine/globe/scene.h"
#include "engine/globe/workspace/workspace_file.h"
#include "engine/render/layers/image_tile_layer.h"
#include "engine/render/layers/point_tile_layer.h"
#include "platform/system.h"

namespace KyC {
namespace {

template <class T>
KyJson FieldsOf(const T& object) {
  // FieldsIn in read.cpp loads this object again by LoadFields, so the two functions of a type
  // have to agree on its fields.
  return KyStream::MakeObject([&](KyStream& stream) { SaveFields(object, stream); });
}

// Point and image tiles share the kind "tiles"; `points` tells the reader which class to build.
KyJson TilesEntry(const KyLayer& layer, const KyTileDefinition& definition, bool points) {
  return {{"kind", "tiles"},
          {"name", layer.GetName().Bytes()},
          {"points", points},
          {"definition", definition.Write()}};
}

// A file's source by its path; a database's by its name, which holds no password.
std::optional<KyJson> DatasetEntry(const KyDataset& dataset, const std::string& folder) {
  const KyDataSource* source = dataset.GetDataSource();
  // A dataset without a source could not be found again, so it gets no entry and its layer is left
  // out.
  if (!source) return std::nullopt;
  // The kind is stored as its number, so renumbering KyDataSource::Kind would change the meaning
  // of files already saved.
  KyJson entry = {{"kind", "dataset"}, {"source", static_cast<int>(source->GetKind())}};
  if (KyDataSource::IsFileKind(source->GetKind()))
    entry["path"] = RelativePath(source->GetName().Bytes(), folder);
  else
    entry["server"] = source->GetName().Bytes();
  entry["dataset"] = dataset.GetName().Bytes();
  return entry;
}

// What a script sets on the layer, as the entries of the layers hold it.
void AddSettings(const KyLayer& layer, KyJson& entry) {
  entry["settings"] = FieldsOf(layer.GetSettings());
  entry["objects"] = FieldsOf(layer.GetSettings().objects);
}

// Nothing for a kind of layer that the file has no word for.
std::optional<KyJson> EntryOf(const KyLayer& layer, const std::string& folder) {
  KyJson entry;
  // Asked first, so a layer with a dataset is written by that dataset, whatever its class.
  if (const KyDataset* dataset = layer.GetDataset()) {
    std::optional<KyJson> datasetEntry = DatasetEntry(*dataset, folder);
    if (!datasetEntry) return std::nullopt;
    entry = std::move(*datasetEntry);
  } else if (const auto* points = dynamic_cast<const KyPointTileLayer*>(&layer)) {
    entry = TilesEntry(layer, points->GetDefinition(), true);
  } else if (const auto* pictures = dynamic_cast<const KyImageTileLayer*>(&layer)) {
    entry = TilesEntry(layer, pictures->GetDefinition(), false);
  } else if (dynamic_cast<const KyFeatureLayer*>(&layer) && layer.GetType() == KyLayer::Type::kFeatures) {
    // The name of such a layer serves as its path, which LayerOf opens again.
    entry = {{"kind", "file"}, {"path", RelativePath(layer.GetName().Bytes(), folder)}};
  } else {
    return std::nullopt;
  }
  // Has to come last, since the branches above assign the whole entry and would wipe out settings
  // added earlier.
  AddSettings(layer, entry);
  return entry;
}

KyJson LayersOf(const KyLayers& layers, const std::string& folder) {
  // Starts as an array, so that a scene without layers writes an empty list and not null.
  KyJson entries = KyJson::array();
  for (int i = 0; i < layers.GetCount(); ++i) {
    const KyLayer& layer = *layers.GetLayer(i);
    // A layer without an entry costs only itself: it is reported, and the others are still saved
    // in their order.
    if (std::optional<KyJson> entry = EntryOf(layer, folder)) {
      entries.push_back(std::move(*entry));
    } else {
      Platform::Report("the workspace leaves out the layer " + layer.GetName().Bytes() +
                       ", of a kind that it has no word for");
    }
  }
  return entries;
}

KyJson TerrainsOf(const KyTerrains& terrains, const std::string& folder) {
  KyJson entries = KyJson::array();
  for (int i = 0; i < terrains.GetCount(); ++i) {
    const KyTerrain& terrain = *terrains.GetTerrain(i);
    entries.push_back({{"path", RelativePath(terrain.GetPath().Bytes(), folder)},
                       {"name", terrain.GetName().Bytes()},
                       {"caption", terrain.GetCaption().Bytes()},
                       {"visible", terrain.IsVisible()}});
  }
  return entries;
}

// As GeoJSON features named after the pits, which keeps them as their layers' files keep pits.
KyJson PitsOf(const KyPits& pits) {
  KyFeatureStore store;
  for (const auto& [name, pit] : pits.GetNamedList()) {
    auto feature = MakeRef<KyFeature>();
    feature->SetName(name);
    // The feature gets a copy, so the scene's pits stay apart from this store, which ends with the
    // function.
    feature->SetGeometryCopy(pit);
    store.AddFeature(feature);
  }
  // WriteGeoJson answers text. Parsing it again makes the pits a nested object in the file, not
  // one long quoted string; FeaturesOf in read.cpp dumps that object to read it.
  return GeoJson::Parse({WriteGeoJson(store)});
}

}  // namespace

// `folder` has to be the one that the file will lie in, because opening takes the relative paths
// against the file's own folder.
std::string WriteWorkSpace(Ky3DScene& scene, const std::string& folder) {
  KyJson file = {{"orvane", "workspace"}, {"version", kWorkSpaceVersion}};
  file["camera"] = FieldsOf(scene.GetRenderArgs()->GetCamera().GetCameraState());
  file["display"] = FieldsOf(scene.GetRenderArgs()->GetDisplaySettings());
  file["layers"] = LayersOf(*scene.GetLayers(), folder);
  file["terrains"] = TerrainsOf(*scene.GetTerrains(), folder);
  file["memory"] = GeoJson::Parse({WriteGeoJson(*scene.GetMemoryLayer()->GetFeatures())});
  // Made an object first, for AddSettings to fill in place. The reader takes the settings only
  // from an object.
  file["memoryLayer"] = KyJson::object();
  AddSettings(*scene.GetMemoryLayer(), file["memoryLayer"]);
  file["pits"] = PitsOf(*scene.GetPits());
  file["animationPages"] = KyJson::array();
  for (const auto& page : scene.GetAnimationPages()->GetPages())
    file["animationPages"].push_back(page->Write());
  return GeoJson::Dump(file);
}

}  // namespace KyC
