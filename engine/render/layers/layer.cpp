/*
 * Gives each layer its ID, finds the layer behind a feature by following owner links from the
 * store, and decides whether a layer shows in a view.
 */
#include "engine/render/layers/layer.h"

#include "engine/common/file.h"
#include "engine/render/layers/layers.h"

namespace KyC {
namespace {

int lastId = 0;

}  // namespace

KyLayer* KyLayer::Of(const KyFeature& feature) {
  const KyFeatureStore* store = feature.GetStore();
  if (!store) return nullptr;
  if (auto* layer = dynamic_cast<KyLayer*>(store->GetOwner())) return layer;
  // A dataset owns its store, and the batches of each layer that shows it watch it.
  for (const KyFeatureObserver* observer : store->GetObservers()) {
    if (auto* layer = dynamic_cast<KyLayer*>(observer->GetOwner())) return layer;
  }
  return nullptr;
}

// The counter is raised before use, so the first layer gets 1. A clone is constructed here too,
// and so has a different ID from its source.
KyLayer::KyLayer(const KyString& name)
    : id_(++lastId), name_(name), settings_{.caption = StemOfUtf8(name.Bytes())} {}

bool KyLayer::IsShownIn(const KyView& view) const {
  return IsVisible() && GetOpaque() > 0 &&
         IsWithinLimits(view.EyeHeight(), settings_.minAltitude, settings_.maxAltitude);
}

// The owning list keeps the destination, so a layer without such an owner answers false.
bool KyLayer::IsDestLayerFeatureAdd() const {
  const auto* layers = dynamic_cast<const KyLayers*>(GetOwner());
  return layers && layers->GetDestLayerFeatureAdd() == this;
}

}  // namespace KyC
