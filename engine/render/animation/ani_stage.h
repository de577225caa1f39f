#pragma once

namespace KyC {

class KyDisplaySettings;
class KyLayers;
class KySphereCamera;
class KySunRenderer;
class KyTerrains;

// The parts of a scene that animations reach besides the layers, terrains and features they name: the camera,
// the sun and the display settings have one of each in a scene, so animated objects name them by kind.
struct KyAniStage {
  KyLayers* layers = nullptr;
  KyTerrains* terrains = nullptr;
  KySphereCamera* camera = nullptr;
  KySunRenderer* sun = nullptr;
  KyDisplaySettings* display = nullptr;
};

}  // namespace KyC
