#pragma once

#include <string>

#include "engine/data/data_manager.h"
#include "engine/globe/workspace/content.h"
#include "engine/globe/workspace/workspace_origin.h"

namespace KyC {

// The workspace file: one JSON object that names its kind and version.
inline constexpr int kWorkSpaceVersion = 1;

// The file of what the scene shows, with the paths in it relative to `folder`. Layers of kinds that the file
// has no word for are left out, each with a report.
std::string WriteWorkSpace(Ky3DScene& scene, const std::string& folder);

// Everything that the text names, read and built. Throws a KyWorkSpaceRefusal if any of it cannot be, and
// then closes the data sources that it opened on the way. Datasets are looked for in `data`, where a file's
// source is opened if it is not open yet; a database's must be, for a workspace holds no password.
KyWorkSpaceContent ReadWorkSpace(std::string_view text, const KyWorkSpaceOrigin& origin, KyDataManager& data);

}  // namespace KyC
