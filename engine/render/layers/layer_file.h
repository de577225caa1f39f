#pragma once

#include <memory>

#include "engine/render/layers/layer.h"

namespace KyC {

// The layer that a file holds: GeoJSON features, or the definition of a tile layer. Null, with the reason
// reported, for anything else.
std::unique_ptr<KyLayer> OpenLayer(const KyString& path);
// The same from the file's text, read elsewhere.
std::unique_ptr<KyLayer> OpenLayer(const KyString& path, const std::string& text);

}  // namespace KyC
