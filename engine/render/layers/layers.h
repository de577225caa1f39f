#pragma once

#include "engine/common/callback.h"
#include "engine/render/layers/feature_layer.h"
#include "engine/render/layers/layer_file.h"

namespace KyC {

// The layers of a scene. A later one is drawn over an earlier one, and the memory layer, which is not counted
// among them, over all. An index out of range finds and changes nothing.
class KyLayers : public KyTracked {
 public:
  KyLayers() { memoryLayer_.SetOwner(this); }
  KyLayers(const KyLayers&) = delete;

  KyLayer* GetMemoryLayer() { return &memoryLayer_; }
  KyLayer* GetDestLayerFeatureAdd() const { return destination_.Get(); }
  // A layer of another scene counts as none.
  void SetDestLayerFeatureAdd(KyLayer* layer) {
    destination_ = layer && layer->GetOwner() == this ? layer : nullptr;
  }

  // A GeoJSON file, or the definition of a tile layer.
  KyLayer* AddLayer(const KyString& path) { return Adopt(OpenLayer(path)); }
  // Adds a copy of another scene's layer. One of this scene's is refused.
  KyLayer* AddLayer(const KyLayer& layer);

  int GetCount() const { return static_cast<int>(layers_.size()); }
  KyLayer* GetLayer(int index) const { return Has(index) ? layers_[index].get() : nullptr; }
  KyLayer* GetLayerByID(int id) const { return GetLayer(GetLayerIndexByID(id)); }
  KyLayer* GetLayerByCaption(const KyString& caption) const;
  int GetLayerIndexByID(int id) const;

  bool RemoveLayer(int index);
  bool RemoveLayer(const KyLayer* layer) { return layer && RemoveLayerByID(layer->GetID()); }
  // The first of that name, or else of that caption.
  bool RemoveLayer(const KyString& name);
  bool RemoveLayerByID(int id) { return RemoveLayer(GetLayerIndexByID(id)); }
  void RemoveAllLayer();

  // Up and down the list, whose top is index 0.
  void MoveUp(int index) { MoveTo(index, Has(index) ? index - 1 : index); }
  void MoveDown(int index) { MoveTo(index, Has(index) ? index + 1 : index); }
  void MoveTo(int from, int to);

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
  // The layers that this frame shows, from the bottom up and ready to draw.
  std::vector<KyLayer*> Prepare(KyRenderArgs& args);
  // Among what the last frame showed. `anyLayer` includes those that are not selectable.
  void Pick(const KyPickQuery& query, bool anyLayer, std::optional<KyPickHit>& best) const;

 private:
  bool Has(int index) const { return index >= 0 && index < GetCount(); }
  int IndexOf(const std::function<bool(const KyLayer&)>& wanted) const;
  KyLayer* Adopt(std::unique_ptr<KyLayer> layer);
  std::vector<KyLayer*> WithMemoryLayer();

  std::vector<std::unique_ptr<KyLayer>> layers_;
  KyMemoryLayer memoryLayer_;
  KyHandle<KyLayer> destination_;
  std::vector<KyHandle<KyLayer>> shown_;
  KyCallback<KyLayer*> afterAdd_;
  KyCallback<KyLayer*, int, int> afterMove_;
  KyCallback<int> beforeRemove_;
  KyCallback<> afterRemove_;
};

}  // namespace KyC
