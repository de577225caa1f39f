/*
 * Fills the inherited feature store from tiles, so that the base class batches and draws them.
 */
#include "engine/render/layers/point_tile_layer.h"

#include "engine/render/tiles/tile_requests.h"

namespace KyC {

KyPointTileLayer::KyPointTileLayer(const KyString& name, const KyTileDefinition& definition)
    : KyFeatureLayer(name), definition_(definition), tiles_(definition, *GetFeatures()) {}

// Unlike the base Clone, this copies no features: the new layer's own tiles supply them.
std::unique_ptr<KyLayer> KyPointTileLayer::Clone() const {
  auto copy = std::make_unique<KyPointTileLayer>(GetName(), definition_);
  copy->CopySettingsFrom(*this);
  return copy;
}

void KyPointTileLayer::Prepare(KyRenderArgs& args) {
  int& left = args.GetShared<KyTileRequests>().left;
  // The allowance is shared through the args: with 8 left and 3 returned by Show, later layers
  // find 5.
  left -= tiles_.Show(args.GetFrame().view, args.GetFrame().seconds, left);
  KyFeatureLayer::Prepare(args);
}

}  // namespace KyC
