/*
 * Keeps the layer's features in its own store, which the constructor ties to the batches as an
 * observer. Read and Clone both construct the layer first and fill the store afterwards, so the
 * batches are already watching when features arrive.
 */
#include "engine/render/layers/feature_layer.h"

#include "engine/common/file.h"
#include "engine/feature/geojson/geojson.h"
#include "platform/system.h"

namespace KyC {

std::unique_ptr<KyFeatureLayer> KyFeatureLayer::Read(const KyString& path, const std::string& text) {
  auto layer = std::make_unique<KyFeatureLayer>(path);
  if (!ReadGeoJson(text, path, layer->features_)) return nullptr;
  return layer;
}

KyFeatureLayer::KyFeatureLayer(const KyString& path) : KyLayer(path) {
  features_.SetOwner(this);
  features_.AddObserver(batches_);
  batches_.SetOwner(this);
}

std::unique_ptr<KyLayer> KyFeatureLayer::Clone() const {
  auto copy = std::make_unique<KyFeatureLayer>(GetName());
  copy->CopySettingsFrom(*this);
  copy->features_.AddFeatures(features_.GetAllFeatures());
  copy->features_.SetRemainder(features_.GetRemainder());
  return copy;
}

bool KyFeatureLayer::SaveAs(const KyString& path) { return KyFile::Write(path, WriteGeoJson(features_)); }

// The inherited Save would take the layer's name, "MemoryLayer", for a path and write there.
bool KyMemoryLayer::Save() {
  Platform::Report("the memory layer has no file; use SaveAs");
  return false;
}

}  // namespace KyC
