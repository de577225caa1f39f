#pragma once

#include "engine/globe/globe_window.h"
#include "plugin/binding/wrapper.h"

// The scene object: a script's handle on the engine window and its scene, both borrowed.
class KyAGlobeAPI : public Wrapper<KyAGlobeAPI, KyC::KyGlobe3DWindow> {
 public:
  KyAGlobeAPI(FB::BrowserHostPtr host, KyC::KyGlobe3DWindow& window)
      : Wrapper(std::move(host), Held::Borrow(&window)) {}

  static void Declare(Names& names);

 private:
  // Its names, by topic. Each topic has a file.
  static void DeclareFlights(Names& names);
  static void DeclareFlightsToFeatures(Names& names);
  static void DeclareCameraSettings(Names& names);
  static void DeclarePicking(Names& names);
  static void DeclareEditHistory(Names& names);
  static void DeclareHud(Names& names);
  static void DeclareCaches(Names& names);
  static void DeclarePits(Names& names);
  static void DeclareMeasuring(Names& names);
  static void DeclareWeather(Names& names);
  static void DeclareDisplay(Names& names);
  static void DeclareAnalysis(Names& names);
  static void DeclareWorkSpace(Names& names);

  // The targets of those names; null once the window is gone.
  KyC::KyGlobe3DScene* GetScene() const { return Get() ? Get()->GetGlobe3DScene() : nullptr; }
  KyC::KySphereCamera* GetCamera() const { return Get() ? GetScene()->GetSphereCamera() : nullptr; }
  KyC::KyRenderArgs* GetRenderArgs() const { return Get() ? GetScene()->GetRenderArgs() : nullptr; }
  KyC::KyCameraSphereSetting* GetSphereSetting() const {
    return Get() ? GetCamera()->GetSphereSetting() : nullptr;
  }
  KyC::KyDisplaySettings* GetDisplaySettings() const {
    return Get() ? &GetScene()->GetRenderArgs()->GetDisplaySettings() : nullptr;
  }
  KyC::KyPits* GetPits() const { return Get() ? GetScene()->GetPits() : nullptr; }
  KyC::KyRenderDevice* GetRenderDevice() const { return Get() ? GetScene()->GetRenderDevice() : nullptr; }
  KyC::KyEditHistory* GetEditHistory() const {
    return Get() ? &GetScene()->GetRenderArgs()->GetEditHistory() : nullptr;
  }
};
