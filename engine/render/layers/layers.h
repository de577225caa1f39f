#pragma once

#include "engine/render/layers/dataset_layer.h"
#include "engine/render/layers/feature_layer.h"
#include "engine/render/layers/layer_file.h"
#include "engine/render/ordered_items.h"

namespace KyC {

// The layers of a scene. A later one is drawn over an earlier one, and the memory layer, which is not counted
// among them, over all. An index out of range finds and changes nothing.
class KyLayers : public KyOrderedItems<KyLayer> {
 public:
  KyLayers() { memoryLayer_.SetOwner(this); }
  KyLayers(const KyLayers&) = delete;
  KyLayers& operator=(const KyLayers&) = delete;
  ~KyLayers() override = default;

  KyLayer* GetMemoryLayer() { return &memoryLayer_; }
  KyLayer* GetDestLayerFeatureAdd() const { return destination_.Get(); }
  // A layer of another scene counts as none.
  void SetDestLayerFeatureAdd(KyLayer* layer) {
    destination_ = layer && layer->GetOwner() == this ? layer : nullptr;
  }

  // A GeoJSON file, or the definition of a tile layer.
  KyLayer* AddLayer(const KyString& path) { return Adopt(OpenLayer(path)); }
  // Shows a dataset's own features.
  KyLayer* AddLayer(KyDataset& dataset);
  // Adds a copy of another scene's layer. One of this scene's is refused.
  KyLayer* AddLayer(const KyLayer& layer);

  KyLayer* GetLayer(int index) const { return GetItem(index); }
  KyLayer* GetLayerByID(int id) const { return GetItem(IndexOfID(id)); }
  KyLayer* GetLayerByCaption(const KyString& caption) const;
  int GetLayerIndexByID(int id) const { return IndexOfID(id); }

  bool RemoveLayer(int index) { return RemoveItem(index); }
  bool RemoveLayer(const KyLayer* layer) { return layer && RemoveLayerByID(layer->GetID()); }
  // The first of that name, or else of that caption.
  bool RemoveLayer(const KyString& name) { return RemoveItem(IndexOfName(name)); }
  bool RemoveLayerByID(int id) { return RemoveItem(IndexOfID(id)); }
  void RemoveAllLayer() { RemoveAllItems(); }

  // In the memory layer too.
  KyFeatureArray FindFeaturesInPolygon(const KyGeoPolygon3D& polygon, bool whollyInside);

  void SetAfterLayerAddFunc(KyCallback<KyLayer*>::Function function, std::int64_t user) {
    afterAdd_.Set(function, user);
  }
  // The layer, the index that it had, and the index that it has.
  void SetAfterLayerMoveFunc(KyCallback<KyLayer*, int, int>::Function function, std::int64_t user) {
    afterMove_.Set(function, user);
  }
  // The layer's index.
  void SetBeforeLayerRemoveFunc(KyCallback<int>::Function function, std::int64_t user) {
    beforeRemove_.Set(function, user);
  }
  void SetAfterLayerRemoveFunc(KyCallback<>::Function function, std::int64_t user) {
    afterRemove_.Set(function, user);
  }

  void Update(double seconds);
  // The layers that this frame shows, from the bottom up. Each is then prepared before it draws.
  std::vector<KyLayer*> ShownIn(const KyView& view);
  // Among what the last frame showed. `anyLayer` includes those that are not selectable.
  void Pick(const KyPickQuery& query, bool anyLayer, std::optional<KyPickHit>& best) const;

 private:
  std::vector<KyLayer*> WithMemoryLayer();

  KyMemoryLayer memoryLayer_;
  KyHandle<KyLayer> destination_;
  std::vector<KyHandle<KyLayer>> shown_;
};

}  // namespace KyC
