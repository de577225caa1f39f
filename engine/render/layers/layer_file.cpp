/*
 * Chooses the kind of layer by the text, not the path: what looks like a tile definition goes to
 * OpenTileLayer, and the rest is read as GeoJSON. The extension counts only once a definition has
 * been parsed, when .vtc picks point tiles over image tiles. A failed read or parse comes back as
 * null.
 */
#include "engine/render/layers/layer_file.h"

#include "engine/common/file.h"
#include "engine/render/layers/feature_layer.h"
#include "engine/render/layers/image_tile_layer.h"
#include "engine/render/layers/point_tile_layer.h"
#include "platform/system.h"

namespace KyC {
namespace {

// Lowered before the comparison, so .VTC counts as well.
bool HoldsPointTiles(const KyString& path) { return ToLowerAscii(ExtensionOfUtf8(path.Bytes())) == ".vtc"; }

std::unique_ptr<KyLayer> OpenTileLayer(const KyString& path, const std::string& text) {
  const std::optional<KyTileDefinition> definition = KyTileDefinition::Parse(text);
  if (!definition) return nullptr;
  // Checked before a layer is made, so a terrain definition never becomes an image layer.
  if (definition->HoldsTerrain()) {
    Platform::Report(path.Bytes() + " defines a terrain, which the terrains open, not the layers");
    return nullptr;
  }
  // The definition file may be gone soon after, so an unnamed layer is called after the file's stem.
  const KyString name = definition->name.empty() ? StemOfUtf8(path.Bytes()) : definition->name;
  if (HoldsPointTiles(path)) return std::make_unique<KyPointTileLayer>(name, *definition);
  return std::make_unique<KyImageTileLayer>(name, *definition);
}

}  // namespace

std::unique_ptr<KyLayer> OpenLayer(const KyString& path) {
  const std::optional<std::string> text = KyFile::Read(path);
  return text ? OpenLayer(path, *text) : nullptr;
}

std::unique_ptr<KyLayer> OpenLayer(const KyString& path, const std::string& text) {
  return KyTileDefinition::LooksLikeOne(text) ? OpenTileLayer(path, text) : KyFeatureLayer::Read(path, text);
}

}  // namespace KyC
