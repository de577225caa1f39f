#include "plugin/scene/layers.h"

#include "engine/common/file.h"
#include "engine/common/utility.h"
#include "engine/render/tiles/tile_definition.h"
#include "plugin/binding/text.h"
#include "plugin/data/dataset.h"
#include "plugin/features/feature.h"
#include "plugin/features/parted_geometries.h"
#include "plugin/scene/layer.h"

namespace {

using Layer = KyC::KyLayer;
using Layers = KyC::KyLayers;

Layer* Add3(Layers& layers, const Layer& layer) {
  return layer.GetType() == Layer::Type::kMemory ? nullptr : layers.AddLayer(layer);
}

bool RemoveAll(Layers& layers) {
  layers.RemoveAllLayer();
  return true;
}

AlwaysWrapped<KyALayerAPI> Item(Layers& layers, int index) { return {layers.GetLayer(index)}; }

// Written to a file that lives only while it is read. A file that cannot be written loads nothing.
Layer* AddTileLayer(Layers& layers, int grid, int sampleSize, int levelBegin, int levelEnd, double west,
                    double east, double south, double north, const KyC::KyString& fileExt,
                    const KyC::KyString& netPath, const KyC::KyString& name, const KyC::KyString& dataType) {
  using KyC::KyFile;
  const KyC::KyString folder = KyFile::m_strAppTempPath + "Layers/";
  KyFile::MkDir(folder);
  const auto converted = [](const KyC::KyString& text) {
    return KyC::KyUtility::UTF8ToDefaultString(text).Bytes();
  };
  const KyC::KyString path =
      folder + KyC::TileDefinitionFileName(converted(name), converted(fileExt), converted(netPath));
  KyC::KyTileDefinition definition;
  definition.name = name.Bytes();
  definition.grid = static_cast<KyC::KyTileGrid>(grid);
  definition.sampleSize = sampleSize;
  definition.fileExt = fileExt.Bytes();
  definition.dataType = dataType.Bytes();
  definition.netPath = netPath.Bytes();
  std::tie(definition.west, definition.east, definition.south, definition.north) =
      std::tuple(west, east, south, north);
  std::tie(definition.levelBegin, definition.levelEnd) = std::pair(levelBegin, levelEnd);
  if (!KyFile::Write(path, definition.Write())) return nullptr;
  Layer* layer = layers.AddLayer(path);
  KyFile::Delete(path);
  return layer;
}

}  // namespace

void KyALayersAPI::Declare(Names& names) {
  names.Method("Add1", FB::Overload<const KyC::KyString&>(&Layers::AddLayer), kConvertText)
      .Method("Add2", FB::Overload<KyC::KyDataset&>(&Layers::AddLayer))
      .Method("Add3", &Add3)
      .Method("AddTileLayer", &AddTileLayer)
      .Method("GetLayerByID", &Layers::GetLayerByID)
      .Method("GetLayerIndexByID", &Layers::GetLayerIndexByID, FB::WhenAbsent(-1))
      .Method("GetLayerByCaption", &Layers::GetLayerByCaption)
      .Method("Item", &Item)
      .Method("Remove1", FB::Overload<int>(&Layers::RemoveLayer))
      .Method("Remove2", FB::Overload<const Layer*>(&Layers::RemoveLayer))
      .Method("Remove3", FB::Overload<const KyC::KyString&>(&Layers::RemoveLayer))
      .Method("RemoveLayerByID", &Layers::RemoveLayerByID)
      .Method("RemoveAll", &RemoveAll)
      .Method("MoveUp", &Layers::MoveUp)
      .Method("MoveDown", &Layers::MoveDown)
      .Method("MoveTo", &Layers::MoveTo)
      .Method("FindFeaturesInPolygon", &Layers::FindFeaturesInPolygon)
      .WriteIgnored("Count", &Layers::GetCount);
}
