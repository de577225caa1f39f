#pragma once

#include "engine/data/dataset.h"
#include "engine/render/features/feature_batches.h"
#include "engine/render/layers/layer.h"

namespace KyC {

// A layer that shows a dataset's own features. Every layer over a dataset watches the same store, so an edit
// by any road (a script, the pointer, the edit history) shows in all of them and reaches the dataset's next
// save. The layer is empty while the dataset is closed, and once it is gone.
class KyDatasetLayer : public KyLayer {
 public:
  explicit KyDatasetLayer(KyDataset& dataset);

  Type GetType() const override { return Type::kFeatures; }
  std::unique_ptr<KyLayer> Clone() const override;
  KyFeatureStore* GetFeatures() override { return Shown(); }
  KyRect2d GetBounds() const override;
  KyDataset* GetDataset() const override { return dataset_.Get(); }
  // Saves the dataset.
  bool Save() override;
  // Writes a GeoJSON copy: the layer goes on showing its dataset.
  bool SaveAs(const KyString& path) override;
  bool AllowsEdits() const override { return dataset_ && dataset_->IsOpened(); }

  void Update(double seconds) override;
  void Prepare(KyRenderArgs& args) override;
  void Draw(KyPass pass, KyRenderArgs& args) override;
  void Pick(const KyPickQuery& query, std::optional<KyPickHit>& best) const override;

 private:
  KyFeatureStore* Shown() const { return dataset_ ? dataset_->GetFeatures() : nullptr; }
  // The batches of the store that the dataset shows, made when it first shows one; null while it shows none.
  // Each update looks, so that a dataset that was closed when the layer was made shows once it opens.
  KyFeatureBatches* Batches();

  KyHandle<KyDataset> dataset_;
  KyHandle<KyFeatureStore> watched_;
  std::unique_ptr<KyFeatureBatches> batches_;
};

}  // namespace KyC
