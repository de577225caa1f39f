/*
 * Builds a tile layer whose tiles call Changed() on it, and clones it from the definition, so a
 * copy has tiles of its own.
 */
#include "engine/render/layers/image_tile_layer.h"

namespace KyC {

KyImageTileLayer::KyImageTileLayer(const KyString& name, const KyTileDefinition& definition)
    : KyLayer(name), definition_(definition), tiles_(definition, [this] { Changed(); }) {}

std::unique_ptr<KyLayer> KyImageTileLayer::Clone() const {
  auto copy = std::make_unique<KyImageTileLayer>(GetName(), definition_);
  copy->CopySettingsFrom(*this);
  return copy;
}

}  // namespace KyC
