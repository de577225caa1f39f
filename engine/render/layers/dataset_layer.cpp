/*
 * Shows a store that the dataset owns, through a set of batches that observes it. Update, Prepare
 * and Draw all go through Batches(), which compares the dataset's present store with the watched
 * one and builds new batches only when they differ. Pick is const and cannot rebuild, so it
 * answers only while the two still match.
 */
#include "engine/render/layers/dataset_layer.h"

#include "engine/common/file.h"
#include "engine/feature/geojson/geojson.h"
#include "platform/system.h"

namespace KyC {

KyDatasetLayer::KyDatasetLayer(KyDataset& dataset) : KyLayer(dataset.GetName()), dataset_(&dataset) {
  Batches();
}

std::unique_ptr<KyLayer> KyDatasetLayer::Clone() const {
  if (!dataset_) return nullptr;
  // The copy shares the dataset but has batches of its own, so only the settings are left to carry
  // over.
  auto copy = std::make_unique<KyDatasetLayer>(*dataset_);
  copy->CopySettingsFrom(*this);
  return copy;
}

KyRect2d KyDatasetLayer::GetBounds() const {
  return dataset_ && dataset_->IsOpened() ? dataset_->GetBounds() : KyRect2d();
}

bool KyDatasetLayer::Save() {
  if (dataset_) return dataset_->Save();
  Platform::Report("the layer's dataset is gone");
  return false;
}

bool KyDatasetLayer::SaveAs(const KyString& path) {
  if (const KyFeatureStore* store = Shown()) return KyFile::Write(path, WriteGeoJson(*store));
  Platform::Report("the layer's dataset is closed or gone");
  return false;
}

void KyDatasetLayer::Update(double seconds) {
  if (KyFeatureBatches* batches = Batches()) batches->Update(seconds);
}

void KyDatasetLayer::Prepare(KyRenderArgs& args) {
  if (KyFeatureBatches* batches = Batches()) batches->Prepare(args, GetObjectRanges());
}

void KyDatasetLayer::Draw(KyPass pass, KyRenderArgs& args) {
  // SetOpaque stores any value but NaN, so an opacity of 2.5 is kept as it is and capped to 1
  // here.
  if (KyFeatureBatches* batches = Batches()) batches->Draw(pass, args, std::min(GetOpaque(), 1.0f));
}

void KyDatasetLayer::Pick(const KyPickQuery& query, std::optional<KyPickHit>& best) const {
  // Only what the last frame drew, of the store that is still shown.
  if (batches_ && watched_ && watched_.Get() == Shown()) batches_->Pick(query, best);
}

KyFeatureBatches* KyDatasetLayer::Batches() {
  // A closed dataset keeps its store, which the batches go on watching, empty, until it opens again.
  KyFeatureStore* store = Shown();
  if (!store || store == watched_.Get()) return store ? batches_.get() : nullptr;
  watched_ = store;
  batches_ = std::make_unique<KyFeatureBatches>();
  batches_->SetOwner(this);
  store->AddObserver(*batches_);
  // Feeds the new batches what the store already holds, walking down from each top feature.
  for (const KyRef<KyFeature>& top : store->GetAllFeatures()) {
    KyFeatureFolder::Walk(*top, [&](KyFeature& feature) { batches_->OnFeatureChanged(feature); });
  }
  return batches_.get();
}

}  // namespace KyC
