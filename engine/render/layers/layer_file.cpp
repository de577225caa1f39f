#include "engine/render/layers/layer_file.h"

#include "engine/common/file.h"
#include "engine/render/layers/feature_layer.h"
#include "engine/render/layers/image_tile_layer.h"
#include "platform/system.h"

namespace KyC {
namespace {

std::unique_ptr<KyLayer> OpenTileLayer(const KyString& path, const std::string& text) {
  const std::optional<KyTileDefinition> definition = KyTileDefinition::Parse(text);
  if (!definition) return nullptr;
  if (definition->HoldsTerrain()) {
    Platform::Report(path.Bytes() + " defines a terrain, which the terrains open, not the layers");
    return nullptr;
  }
  if (path.Bytes().ends_with(".vtc")) {
    Platform::Report(path.Bytes() + " defines point tiles, which are not drawn yet");
    return nullptr;
  }
  const KyString name = definition->name.empty() ? path : KyString(definition->name);
  return std::make_unique<KyImageTileLayer>(name, *definition);
}

}  // namespace

std::unique_ptr<KyLayer> OpenLayer(const KyString& path) {
  const std::optional<std::string> text = KyFile::Read(path);
  if (!text) return nullptr;
  return KyTileDefinition::LooksLikeOne(*text) ? OpenTileLayer(path, *text)
                                               : KyFeatureLayer::Read(path, *text);
}

}  // namespace KyC
