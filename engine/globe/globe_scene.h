/*
 * Owns the renderers, rulers and analyses that make up the globe, and draws them in a fixed order
 * each time DrawWorld runs. DrawWorld begins the frame and gathers the layers, then goes through
 * DrawGround, DrawSky, the weather and the analyses to the translucent surfaces and symbols. The
 * getters hand out the parts themselves, so a change made through them shows in what is drawn
 * next.
 */
#pragma once

#include "engine/globe/ruler_area.h"
#include "engine/globe/ruler_distance.h"
#include "engine/globe/ruler_height.h"
#include "engine/globe/scene.h"
#include "engine/render/analysis/view_envelope_analysis.h"
#include "engine/render/analysis/viewshed_analysis.h"
#include "engine/render/hud/control_panel.h"
#include "engine/render/pits/pit_renderer.h"
#include "engine/render/sky/atmosphere.h"
#include "engine/render/sky/sky_box.h"
#include "engine/render/sky/stars_renderer.h"
#include "engine/render/sky/sun_renderer.h"
#include "engine/render/surface/globe_surface.h"
#include "engine/render/surface/under_ground_floor.h"
#include "engine/render/weather/cloud_renderer.h"
#include "engine/render/weather/lat_lon_grid.h"
#include "engine/render/weather/ocean_renderer.h"
#include "engine/render/weather/status_bar.h"

namespace KyC {

// The earth, and everything on and around it.
class KyGlobe3DScene : public Ky3DScene {
 public:
  explicit KyGlobe3DScene(const Platform::WindowHandle& window);

  // This pointer and those below lead to parts that the scene holds; they end with the scene and
  // are not to be deleted.
  KySphereCamera* GetSphereCamera() { return &GetRenderArgs()->GetCamera(); }
  KyUnderGroundFloor* GetUnderGroundFloor() { return &underGroundFloor_; }
  KyStarsRenderer* GetStarsRenderer() { return &stars_; }
  KyAtmosphere* GetAtmosphere() { return &atmosphere_; }
  KySunRenderer* GetSunRenderer() { return &sun_; }
  KySkyBox* GetSkyBox() { return &skyBox_; }
  KyRulerDistance* GetRulerDistance() { return &rulerDistance_; }
  KyRulerArea* GetRulerArea() { return &rulerArea_; }
  KyRulerHeight* GetRulerHeight() { return &rulerHeight_; }
  KyLatLonGrid* GetLatLonGrid() { return &latLonGrid_; }
  KyCloudRenderer* GetClouderRenderer() { return &clouds_; }
  KyOceanRenderer* GetOceanRenderer() { return &ocean_; }
  KyStatusBar* GetStatusBar() { return &statusBar_; }
  KyViewshedAnalysis* GetViewshedAnalysis() { return &viewshed_; }
  KyViewEnvelopeAnalysis* GetViewEnvelopeAnalysis() { return &viewEnvelope_; }
  // Works every entry of both analyses out anew, with their centre heights as they are now.
  void ReAnalysis();
  void ClearAnalysis();
  // The one in the head-up display, if any.
  KyControlPanel* GetControlPanel() {
    // The cast is unchecked and relies on GetByType answering with a control of the type asked
    // for. A null stays null.
    return static_cast<KyControlPanel*>(GetHudControlList()->GetByType(KyHudControl::kControlPanel));
  }

 protected:
  void DrawWorld(double seconds) override;

 private:
  // How far below the ground the eye is; negative above it.
  double EyeDepth(const KyView& view) const;
  // An opaque ground is drawn before the layers' opaque pass, one that is seen through after it.
  void DrawGround(KyRenderArgs& args, const std::vector<KyLayer*>& layers);
  void PrepareLayers(KyRenderArgs& args, const std::vector<KyLayer*>& layers);
  // `beyondTheAir` is false when the user's background colour takes the place of stars and sky
  // box.
  void DrawSky(KyRenderArgs& args, bool beyondTheAir);

  KyGlobeSurface surface_;
  // An eye 30 m below the ground and a pit 20 m deep put it at the greatest of 40, 45 and 35, so
  // at 45 m.
  KyUnderGroundFloor underGroundFloor_;
  KyPitRenderer pitRenderer_;
  KyStarsRenderer stars_;
  KyAtmosphere atmosphere_;
  KySunRenderer sun_;
  KySkyBox skyBox_;
  // The terrains and the sketch layer come from the base class, which is complete before these
  // members are built and outlives them.
  KyRulerDistance rulerDistance_{*GetTerrains(), *GetSketchLayer()};
  KyRulerArea rulerArea_{*GetTerrains(), *GetSketchLayer()};
  KyRulerHeight rulerHeight_{*GetTerrains(), *GetSketchLayer()};
  KyLatLonGrid latLonGrid_;
  KyCloudRenderer clouds_;
  KyOceanRenderer ocean_;
  KyStatusBar statusBar_;
  KyViewshedAnalysis viewshed_{GetGround()};
  KyViewEnvelopeAnalysis viewEnvelope_{GetGround()};
};

}  // namespace KyC
