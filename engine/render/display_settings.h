#pragma once

#include <algorithm>
#include <cmath>

#include "engine/common/color.h"
#include "engine/common/tracked.h"

namespace KyC {

// How the features of a scene are lit, and which are too small to be worth drawing.
class KyDisplaySettings : public KyTracked {
 public:
  // The light that comes from all around. With the sun's, it lights models and solid shapes; mid grey keeps
  // every face readable.
  const KyColor3& GetSceneAmbient() const { return ambient_; }
  void SetSceneAmbient(const KyColor3& color) { Change(ambient_, color); }
  // Off, models and solid shapes show their own colours, unshaded.
  bool IsObjectUsingLight() const { return objectUsingLight_; }
  void SetObjectUsingLight(bool lit) { Change(objectUsingLight_, lit); }

  // In CSS pixels across: what would be drawn smaller is left out. 0 or less leaves nothing out.
  int GetMinModelVisibleSize() const { return minModelPixels_; }
  void SetMinModelVisibleSize(int pixels) { Change(minModelPixels_, pixels); }
  int GetMinVectorVisibleSize() const { return minVectorPixels_; }
  void SetMinVectorVisibleSize(int pixels) { Change(minVectorPixels_, pixels); }

  // Off, the slopes of terrains are not shaded.
  bool IsTerrainUsingLight() const { return terrainUsingLight_; }
  void SetTerrainUsingLight(bool lit) { Change(terrainUsingLight_, lit); }
  // How many times higher the terrain is drawn than it is.
  double GetTerrainExaggerate() const { return terrainExaggeration_; }
  void SetTerrainExaggerate(double times) {
    if (std::isfinite(times)) Change(terrainExaggeration_, times);
  }
  // How opaque the ground is drawn, from 0 to 1. Below 1, what lies underground shows through it.
  float GetGroundOpaque() const { return groundOpaque_; }
  void SetGroundOpaque(float opacity) {
    if (!std::isnan(opacity)) Change(groundOpaque_, std::clamp(opacity, 0.0f, 1.0f));
  }

  static void Fields(auto&& visit) {
    visit("sceneAmbient", &KyDisplaySettings::ambient_);
    visit("objectUsingLight", &KyDisplaySettings::objectUsingLight_);
    visit("minModelVisibleSize", &KyDisplaySettings::minModelPixels_);
    visit("minVectorVisibleSize", &KyDisplaySettings::minVectorPixels_);
    visit("terrainExaggerate", &KyDisplaySettings::terrainExaggeration_);
    visit("terrainUsingLight", &KyDisplaySettings::terrainUsingLight_);
    visit("groundOpaque", &KyDisplaySettings::groundOpaque_);
  }

 private:
  KyColor3 ambient_{0.5f, 0.5f, 0.5f};
  bool objectUsingLight_ = true;
  int minModelPixels_ = 0;
  int minVectorPixels_ = 0;
  double terrainExaggeration_ = 1;
  bool terrainUsingLight_ = true;
  float groundOpaque_ = 1;
};

}  // namespace KyC
