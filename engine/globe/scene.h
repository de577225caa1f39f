#pragma once

#include "engine/data/data_manager.h"
#include "engine/globe/rubber_band.h"
#include "engine/render/animation/animation_pages.h"
#include "engine/render/features/feature_primer.h"
#include "engine/render/hud/hud_control_list.h"
#include "engine/render/layers/layers.h"
#include "engine/render/pits/pits.h"
#include "engine/render/terrain/terrain_ground.h"
#include "engine/render/terrain/terrains.h"
#include "engine/render/weather/precipitation.h"

namespace KyC {

// What the picture shows at a pixel.
struct KyScenePick {
  KyRef<KyFeature> feature;
  KyVec3d world;  // where the pointer meets it
};

// What any scene has: a device, a camera, layers, controls on top, and the knowledge of whether it needs
// drawing. It owns all its parts, so every change in them ends up here.
class Ky3DScene : public KyTracked, public KyFeaturePrimer {
 public:
  explicit Ky3DScene(const Platform::WindowHandle& window);
  Ky3DScene(const Ky3DScene&) = delete;
  Ky3DScene& operator=(const Ky3DScene&) = delete;
  ~Ky3DScene() override = default;

  KyRenderArgs* GetRenderArgs() { return &args_; }
  KyRenderDevice* GetRenderDevice() { return &device_; }
  KyHudControlList* GetHudControlList() { return &hudControls_; }
  KyLayers* GetLayers() { return &layers_; }
  KyTerrains* GetTerrains() { return &terrains_; }
  // The ground as drawn: the terrains, exaggerated.
  const KyGroundShape& GetGround() const { return ground_; }
  KyPits* GetPits() { return &pits_; }
  KyDataManager* GetDataManager() { return &dataManager_; }
  KyLayer* GetMemoryLayer() { return layers_.GetMemoryLayer(); }
  KyLayer* GetDestLayerFeatureAdd() const { return layers_.GetDestLayerFeatureAdd(); }
  void SetDestLayerFeatureAdd(KyLayer* layer) { layers_.SetDestLayerFeatureAdd(layer); }
  // What the pointer's tools show while they work. It is drawn over all layers, and neither picked nor seen
  // by scripts.
  KyLayer* GetSketchLayer() { return &sketch_; }
  // The last line and the last area that the person tracked, shown until the next of their kind or until
  // they are cleared.
  KyRubberBand* GetLastTrackedLine() { return &lastTrackedLine_; }
  KyRubberBand* GetLastTrackedArea() { return &lastTrackedArea_; }
  void ClearLastTrackPolyline() { lastTrackedLine_.Hide(); }
  void ClearLastTrackPolygon() { lastTrackedArea_.Hide(); }
  KyPrecipitation* GetRainRenderer() { return &rain_; }
  KyPrecipitation* GetSnowRenderer() { return &snow_; }

  // A colour for the space behind the earth, in place of the dark of space, while the eye's height lies
  // between the two altitudes. An altitude of 0 or less sets no limit.
  bool IsUserBackgroundColorValid() const { return userBackground_.valid; }
  void SetUserBackgroundColorValid(bool valid) { Change(userBackground_.valid, valid); }
  const KyColor3& GetUserBackgroundColor() const { return userBackground_.color; }
  void SetUserBackgroundColor(const KyColor3& color) { Change(userBackground_.color, color); }
  double GetMinUserBackgroundAlt() const { return userBackground_.minAltitude; }
  void SetMinUserBackgroundAlt(double metres) { Change(userBackground_.minAltitude, metres); }
  double GetMaxUserBackgroundAlt() const { return userBackground_.maxAltitude; }
  void SetMaxUserBackgroundAlt(double metres) { Change(userBackground_.maxAltitude, metres); }

  // One JSON file of all that the scene shows. Opening builds everything aside and takes it in only when the
  // whole file could be read; otherwise the scene stays as it was, the reason is reported and the answer is
  // false.
  bool OpenWorkSpace(const KyString& path);
  bool SaveAsWorkSpace(const KyString& path);
  // Opens the workspace that the server answers at /scene.json, and tells the network listeners of what it
  // brought. A user and password go as Basic, and only over https or to this machine.
  bool ConnectServer(const KyString& host, unsigned short port, const KyString& user,
                     const KyString& password);
  // The pages that play in this scene, by its clock. Workspaces keep them.
  KyAnimationPages* GetAnimationPages() { return &animationPages_; }

  // Moves whatever moves by the clock.
  void Update();

  // Draws only if something has changed.
  void Render();
  // Draws in any case.
  void Refresh();

  // The feature nearest the eye at the pixel, of the scene as it is drawn now, or that many folders up as
  // the selection level says. `anyLayer` includes layers that are not selectable; a tolerance of 0 or less
  // is the render arguments'.
  std::optional<KyScenePick> Pick(const KyPoint2i& pixel, bool anyLayer, double tolerance = 0,
                                  bool withSymbols = true);
  // Where the pixel meets the ground, terrains included, in the last frame; nothing where it shows sky.
  std::optional<KyVec3d> GroundAt(const KyPoint2i& pixel) const;

 protected:
  virtual void DrawWorld(double seconds) = 0;
  void OnPartChanged(KyTracked& part) override;
  void Prime(KyFeature& feature) override { PrimeDrawingOf(feature, args_); }
  // A part that is drawn anew while it shows, for it moves with the clock.
  void AddMoving(KyMovingRenderer& part) { moving_.push_back(&part); }
  // What animations of the sun move.
  void SetAnimatedSun(KySunRenderer& sun) { aniStage_.sun = &sun; }
  // The user's background colour, if it is shown from that height.
  std::optional<KyColor3> UserBackgroundAt(double eyeHeight) const;

 private:
  const Platform::Window& window_;
  // Before the layers, which may show its datasets, so that they end first.
  KyDataManager dataManager_;
  KyRenderDevice device_;
  KySphereCamera camera_;
  KyRenderArgs args_{device_, camera_};
  KyLayers layers_;
  KyTerrains terrains_;
  KyTerrainGround ground_{terrains_, args_.GetDisplaySettings()};
  KyPits pits_;
  KyHudControlList hudControls_;
  KyMemoryLayer sketch_;
  KyRubberBand lastTrackedLine_{sketch_};
  KyRubberBand lastTrackedArea_{sketch_};
  KyPrecipitation rain_{KyPrecipitation::Kind::kRain};
  KyPrecipitation snow_{KyPrecipitation::Kind::kSnow};
  std::vector<KyMovingRenderer*> moving_;
  KyAniStage aniStage_{&layers_, &terrains_, &camera_, nullptr, &args_.GetDisplaySettings()};
  KyAnimationPages animationPages_;
  struct UserBackground {
    bool valid = false;
    KyColor3 color{0, 0, 0};
    double minAltitude = 0;
    double maxAltitude = 0;
  } userBackground_;

  double updatedAt_ = window_.Now();
  bool changed_ = true;
  Platform::WindowSize drawnSize_;
};

}  // namespace KyC
