/*
 * Takes a scene's layers through a frame: Update runs the visible ones, ShownIn narrows them to
 * the view and remembers the result, and Pick later asks only those. The memory layer is a member
 * outside the ordered items, so WithMemoryLayer appends it, last, for the loops that include it.
 */
#include "engine/render/layers/layers.h"

#include <algorithm>

#include "platform/system.h"

namespace KyC {

KyLayer* KyLayers::AddLayer(KyDataset& dataset) { return Adopt(std::make_unique<KyDatasetLayer>(dataset)); }

KyLayer* KyLayers::AddLayer(const KyLayer& layer) {
  if (layer.GetOwner() != this) return Adopt(layer.Clone());
  Platform::Report("the layer is already in this scene");
  return nullptr;
}

KyLayer* KyLayers::GetLayerByCaption(const KyString& caption) const {
  // IndexOf gives -1 when no caption matches, and GetItem turns that into null.
  return GetItem(IndexOf([&](const KyLayer& layer) { return layer.GetCaption() == caption; }));
}

KyFeatureArray KyLayers::FindFeaturesInPolygon(const KyGeoPolygon3D& polygon, bool whollyInside) {
  KyFeatureArray all;
  for (KyLayer* layer : WithMemoryLayer()) {
    // Image tile layers have no store to search.
    if (!layer->GetFeatures()) continue;
    const KyFeatureArray found = layer->GetFeatures()->FindFeaturesInPolygon(polygon, whollyInside);
    all.insert(all.end(), found.begin(), found.end());
  }
  return all;
}

void KyLayers::Update(double seconds) {
  for (KyLayer* layer : WithMemoryLayer()) {
    if (layer->IsVisible()) layer->Update(seconds);
  }
}

std::vector<KyLayer*> KyLayers::ShownIn(const KyView& view) {
  std::vector<KyLayer*> shown = WithMemoryLayer();
  std::erase_if(shown, [&](const KyLayer* layer) { return !layer->IsShownIn(view); });
  // Kept as handles, since a layer may be removed between this frame and the next Pick, which
  // skips those that are gone.
  shown_.assign(shown.begin(), shown.end());
  return shown;
}

void KyLayers::Pick(const KyPickQuery& query, bool anyLayer, std::optional<KyPickHit>& best) const {
  for (const KyHandle<KyLayer>& layer : shown_) {
    if (layer && layer->IsVisible() && (anyLayer || layer->IsSelectable())) layer->Pick(query, best);
  }
}

std::vector<KyLayer*> KyLayers::WithMemoryLayer() {
  std::vector<KyLayer*> all;
  for (const std::unique_ptr<KyLayer>& layer : Items()) all.push_back(layer.get());
  all.push_back(&memoryLayer_);
  return all;
}

}  // namespace KyC
