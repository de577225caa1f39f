#pragma once

#include "engine/common/file_cache.h"
#include "engine/feature/model/model_data.h"

namespace KyC {

// Reads a glTF 2.0 file, and the files beside `path` that it names. On failure it reports the reason and
// answers null.
KyModelPtr ReadGltf(std::string_view bytes, const KyString& path);

// The models that features name by path. Scripts load them before they are in any scene, so all scenes share
// them.
KyFileCache<const KyModelData>& GetModelFiles();

}  // namespace KyC
