#include "engine/render/layers/layers.h"

#include <algorithm>

#include "platform/system.h"

namespace KyC {

KyLayer* KyLayers::AddLayer(const KyLayer& layer) {
  if (layer.GetOwner() != this) return Adopt(layer.Clone());
  Platform::Report("the layer is already in this scene");
  return nullptr;
}

KyLayer* KyLayers::GetLayerByCaption(const KyString& caption) const {
  return GetLayer(IndexOf([&](const KyLayer& layer) { return layer.GetCaption() == caption; }));
}

int KyLayers::GetLayerIndexByID(int id) const {
  return IndexOf([&](const KyLayer& layer) { return layer.GetID() == id; });
}

bool KyLayers::RemoveLayer(int index) {
  if (!Has(index)) return false;
  beforeRemove_(index);
  layers_.erase(layers_.begin() + index);
  Changed();
  afterRemove_();
  return true;
}

bool KyLayers::RemoveLayer(const KyString& name) {
  return RemoveLayer(IndexOf([&](const KyLayer& layer) { return layer.GetName() == name; })) ||
         RemoveLayer(GetLayerByCaption(name));
}

void KyLayers::RemoveAllLayer() {
  while (RemoveLayer(GetCount() - 1)) continue;
}

void KyLayers::MoveTo(int from, int to) {
  if (!Has(from) || !Has(to) || from == to) return;
  std::unique_ptr<KyLayer> moved = std::move(layers_[from]);
  layers_.erase(layers_.begin() + from);
  layers_.insert(layers_.begin() + to, std::move(moved));
  Changed();
  afterMove_(GetLayer(to), from, to);
}

KyFeatureArray KyLayers::FindFeaturesInPolygon(const KyGeoPolygon3D& polygon, bool whollyInside) {
  KyFeatureArray all;
  for (KyLayer* layer : WithMemoryLayer()) {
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

std::vector<KyLayer*> KyLayers::Prepare(KyRenderArgs& args) {
  std::vector<KyLayer*> shown = WithMemoryLayer();
  std::erase_if(shown, [&](const KyLayer* layer) { return !layer->IsShownIn(args.GetFrame().view); });
  for (KyLayer* layer : shown) layer->Prepare(args);
  shown_.assign(shown.begin(), shown.end());
  return shown;
}

void KyLayers::Pick(const KyPickQuery& query, bool anyLayer, std::optional<KyPickHit>& best) const {
  for (const KyHandle<KyLayer>& layer : shown_) {
    if (layer && layer->IsVisible() && (anyLayer || layer->IsSelectable())) layer->Pick(query, best);
  }
}

int KyLayers::IndexOf(const std::function<bool(const KyLayer&)>& wanted) const {
  const auto found =
      std::find_if(layers_.begin(), layers_.end(), [&](const auto& layer) { return wanted(*layer); });
  return found == layers_.end() ? -1 : static_cast<int>(found - layers_.begin());
}

KyLayer* KyLayers::Adopt(std::unique_ptr<KyLayer> layer) {
  if (!layer) return nullptr;
  layer->SetOwner(this);
  layers_.push_back(std::move(layer));
  Changed();
  afterAdd_(layers_.back().get());
  return layers_.back().get();
}

std::vector<KyLayer*> KyLayers::WithMemoryLayer() {
  std::vector<KyLayer*> all;
  for (const std::unique_ptr<KyLayer>& layer : layers_) all.push_back(layer.get());
  all.push_back(&memoryLayer_);
  return all;
}

}  // namespace KyC
