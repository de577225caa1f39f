#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/common/camera_state.h"
#include "engine/feature/geometry/pit.h"
#include "engine/render/animation/animation_page.h"
#include "engine/render/display_settings.h"
#include "engine/render/layers/layer.h"
#include "engine/render/terrain/terrain.h"

namespace KyC {

class Ky3DScene;

// All that a workspace file holds, built and ready before the scene takes any of it.
struct KyWorkSpaceContent {
  KyCameraState camera;
  KyDisplaySettings display;
  std::vector<std::unique_ptr<KyLayer>> layers;
  std::vector<std::unique_ptr<KyTerrain>> terrains;
  KyFeatureArray memory;  // loose, for the memory layer
  KyJsonText memoryRemainder;
  std::optional<KyLayer::Settings> memorySettings;  // none in a file without them: the scene keeps its own
  std::vector<std::pair<KyString, KyRef<KyGeoPit>>> pits;
  std::vector<std::unique_ptr<KyAnimationPage>> animationPages;

  // In place of what the scene has. Nothing in this can fail.
  void MoveInto(Ky3DScene& scene);
};

}  // namespace KyC
