#pragma once

#include <typeindex>

#include "engine/common/callback.h"
#include "engine/common/file_cache.h"
#include "engine/common/rect2d.h"
#include "engine/device/render_device.h"
#include "engine/feature/styles/entity_style.h"
#include "engine/feature/styles/point_styles.h"
#include "engine/render/camera/sphere_camera.h"
#include "engine/render/display_settings.h"
#include "engine/render/edit_history.h"
#include "engine/render/selection.h"

namespace KyC {

class KyGeoPolygon3D;
class KyGeoPolyline3D;
class KyHudControl;
class KyLayer;
class KyTerrain;

class KySharedResource {
 public:
  virtual ~KySharedResource() = default;
  virtual void BeginFrame() {}
};

// What the renderers of one scene draw with.
class KyRenderArgs {
 public:
  KyRenderArgs(KyRenderDevice& device, KySphereCamera& camera);

  KyRenderDevice& GetRenderDevice() const { return device_; }
  KySphereCamera& GetCamera() const { return camera_; }

  // The same for every renderer of a frame.
  struct Frame {
    KyView view;
    float haze = 0;      // how thick the air looks in front of things; see air.glsl
    KyVec3d light;       // the direction to it
    double seconds = 0;  // by the clock, for what is animated
  };
  const Frame& GetFrame() const { return *frame_; }
  bool HasFrame() const { return frame_.has_value(); }
  void BeginFrame(const Frame& frame);

  // What is picked, and how near the pointer must come. The tolerances are in pixels.
  KyRenderSelection* GetRenderSelection() { return &selection_; }
  float GetPointTolerance() const { return pointTolerance_; }
  void SetPointTolerance(float pixels) { pointTolerance_ = pixels; }
  float GetLineTolerance() const { return lineTolerance_; }
  void SetLineTolerance(float pixels) { lineTolerance_ = pixels; }
  // How many folders up from the feature under the pointer a pick reaches.
  int GetSelLevel() const { return selLevel_; }
  void SetSelLevel(int level) { selLevel_ = level; }
  // Whether places drawn or moved by the pointer snap to the corners of features near it.
  bool IsSnapping() const { return snapping_; }
  void SetSnapping(bool snapping) { snapping_ = snapping; }
  // How selected and hovered markers and models look, unless their geometry has a highlight style.
  KyMarkerStyle3D* GetHighlightMarkerStyle() { return &highlightMarker_; }
  KyEntityStyle3D* GetHighlightEntityStyle() { return &highlightEntity_; }

  // The figures that the person tracked with the pointer. A rectangle comes with its bounds and its first and
  // second corner.
  using TrackRectEnd = KyCallback<KyGeoPolygon3D*, KyRect2d, KyPoint3d, KyPoint3d>;
  void SetTrackPolylineEndFunc(KyCallback<KyGeoPolyline3D*>::Function function, std::int64_t user) {
    trackPolylineEnd_.Set(function, user);
  }
  void SetTrackPolygonEndFunc(KyCallback<KyGeoPolygon3D*>::Function function, std::int64_t user) {
    trackPolygonEnd_.Set(function, user);
  }
  void SetTrackRectEndFunc(TrackRectEnd::Function function, std::int64_t user) {
    trackRectEnd_.Set(function, user);
  }
  void AnnounceTracked(KyGeoPolyline3D& line) const { trackPolylineEnd_(&line); }
  void AnnounceTracked(KyGeoPolygon3D& polygon) const { trackPolygonEnd_(&polygon); }
  void AnnounceTracked(KyGeoPolygon3D& polygon, const KyRect2d& bounds, const KyPoint3d& first,
                       const KyPoint3d& second) const {
    trackRectEnd_(&polygon, bounds, first, second);
  }

  // What a scene server brought: each layer, each terrain, and then the whole scene.
  struct NetEvents {
    KyCallback<KyLayer*> layerAdded;
    KyCallback<KyTerrain*> terrainAdded;
    KyCallback<> sceneAdded;
  };
  const NetEvents& GetNetEvents() const { return netEvents_; }
  void SetAfterNetLayerAddFunc(KyCallback<KyLayer*>::Function function, std::int64_t user) {
    netEvents_.layerAdded.Set(function, user);
  }
  void SetAfterNetTerrainAddFunc(KyCallback<KyTerrain*>::Function function, std::int64_t user) {
    netEvents_.terrainAdded.Set(function, user);
  }
  void SetAfterNetSceneAddFunc(KyCallback<>::Function function, std::int64_t user) {
    netEvents_.sceneAdded.Set(function, user);
  }

  // The images that features name by path, premultiplied.
  KyFileCache<const KyImageData>& GetImages() { return images_; }

  // The edits of the scene's features.
  KyEditHistory& GetEditHistory() { return editHistory_; }

  KyDisplaySettings& GetDisplaySettings() { return display_; }
  const KyDisplaySettings& GetDisplaySettings() const { return display_; }

  // Listeners to what the mouse does to a control of the head-up display, told which.
  struct HudEvents {
    KyCallback<KyHudControl*> mouseDown, mouseUp, mouseDbClick, mouseMove, mouseInto, mouseOut;
  };
  const HudEvents& GetHudEvents() const { return hudEvents_; }
  using HudFunction = KyCallback<KyHudControl*>::Function;
  void SetHudControlMouseDownFunc(HudFunction function, std::int64_t user) {
    hudEvents_.mouseDown.Set(function, user);
  }
  void SetHudControlMouseUpFunc(HudFunction function, std::int64_t user) {
    hudEvents_.mouseUp.Set(function, user);
  }
  void SetHudControlMouseDbClickFunc(HudFunction function, std::int64_t user) {
    hudEvents_.mouseDbClick.Set(function, user);
  }
  void SetHudControlMouseMoveFunc(HudFunction function, std::int64_t user) {
    hudEvents_.mouseMove.Set(function, user);
  }
  void SetHudControlMouseIntoFunc(HudFunction function, std::int64_t user) {
    hudEvents_.mouseInto.Set(function, user);
  }
  void SetHudControlMouseOutFunc(HudFunction function, std::int64_t user) {
    hudEvents_.mouseOut.Set(function, user);
  }

  // The scene's one object of that class, made when first asked for: an atlas or a cache that all batches
  // share.
  template <class Shared>
  Shared& GetShared() {
    std::unique_ptr<KySharedResource>& shared = shared_[typeid(Shared)];
    if (!shared) shared = std::make_unique<Shared>();
    return static_cast<Shared&>(*shared);
  }

 private:
  KyRenderDevice& device_;
  KySphereCamera& camera_;
  std::optional<Frame> frame_;
  KyFileCache<const KyImageData> images_;
  std::map<std::type_index, std::unique_ptr<KySharedResource>> shared_;
  KyEditHistory editHistory_;
  KyDisplaySettings display_;

  KyRenderSelection selection_;
  float pointTolerance_ = 4;
  float lineTolerance_ = 4;
  int selLevel_ = 0;
  bool snapping_ = false;
  KyMarkerStyle3D highlightMarker_;
  KyEntityStyle3D highlightEntity_;
  KyCallback<KyGeoPolyline3D*> trackPolylineEnd_;
  KyCallback<KyGeoPolygon3D*> trackPolygonEnd_;
  TrackRectEnd trackRectEnd_;
  HudEvents hudEvents_;
  NetEvents netEvents_;
};

}  // namespace KyC
