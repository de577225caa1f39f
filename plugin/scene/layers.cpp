#include "plugin/scene/layers.h"

#include "plugin/binding/text.h"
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

}  // namespace

void KyALayersAPI::Declare(Names& names) {
  names.Method("Add1", FB::Overload<const KyC::KyString&>(&Layers::AddLayer), kConvertText)
      .Method("Add3", &Add3)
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
