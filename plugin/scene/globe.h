#pragma once

#include <memory>

#include "engine/feature/styles/line_styles.h"
#include "engine/globe/globe_window.h"
#include "plugin/binding/wrapper.h"

// The scene object: a script's handle on the engine window and its scene, both borrowed.
class KyAGlobeAPI : public Wrapper<KyAGlobeAPI, KyC::KyGlobe3DWindow> {
 public:
  KyAGlobeAPI(FB::BrowserHostPtr host, KyC::KyGlobe3DWindow& window)
      : Wrapper(std::move(host), Held::Borrow(&window)) {}

  static void Declare(Names& names);

  // How this scene object joins pipelines. Each scene object has its own.
  struct JointSettings {
    double buttjointTolerance = 0.1f;  // metres; the float nearest a tenth, as it always was
    float decjointValue = 0.2f;        // kept for scripts; no operation reads it
    // Shared with the style wrappers read from it, so that one of a replaced style still holds its own.
    std::shared_ptr<KyC::KyPipeLineStyle3D> defaultStyle;
  };
  JointSettings* GetJointSettings() { return &joints_; }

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
  static void DeclareJoints(Names& names);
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

  JointSettings joints_;
};
