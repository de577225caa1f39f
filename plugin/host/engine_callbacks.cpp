#include "plugin/host/engine_callbacks.h"

#include "engine/globe/globe_window.h"
#include "plugin/host/orvane_plugin.h"
#include "plugin/host/page_events.h"

namespace {

using namespace PageEvents;

OrvanePlugin& PluginOf(std::int64_t userValue) {
  return *reinterpret_cast<OrvanePlugin*>(static_cast<std::intptr_t>(userValue));
}

void LoadCursor(std::int64_t userValue, int cursorType) { PluginOf(userValue).OnLoadCursor(cursorType); }

template <const auto& kEvent, class... Values>
void Fire(std::int64_t userValue, Values... values) {
  PluginOf(userValue).Fire(kEvent, values...);
}

// The engine also tells where the pointer meets the feature; pages are told the pixel.
template <const auto& kEvent>
void FireAtPixel(std::int64_t userValue, KyC::KyFeature* feature, KyC::KyPoint2i pixel, KyC::KyVec3d) {
  PluginOf(userValue).Fire(kEvent, feature, pixel);
}

// An event about an object is not fired without it.
template <const auto& kEvent, class Object, class... Values>
void FireAbout(std::int64_t userValue, Object* object, Values... values) {
  if (object) Fire<kEvent>(userValue, object, values...);
}

// One list serves both ways: without a plug-in, every callback is set to none.
void SetCallbacks(KyC::KyGlobe3DWindow& window, OrvanePlugin* plugin) {
  const auto set = [plugin](auto& object, auto setter, auto callback) {
    (object.*setter)(plugin ? callback : nullptr, reinterpret_cast<std::intptr_t>(plugin));
  };
  set(window, &KyC::Ky3DWindow::SetLoadCursorFunc, &LoadCursor);
  set(window, &KyC::Ky3DWindow::SetFeatureSelectedFunc, &Fire<kFeatureSelected, KyC::KyFeature*>);
  set(window, &KyC::Ky3DWindow::SetFeatureMouseClickFunc, &FireAtPixel<kFeatureMouseClick>);
  set(window, &KyC::Ky3DWindow::SetFeatureMouseHoverFunc, &FireAtPixel<kFeatureMouseHover>);
  set(window, &KyC::Ky3DWindow::SetFeatureMouseIntoFunc, &FireAtPixel<kFeatureMouseInto>);
  set(window, &KyC::Ky3DWindow::SetFeatureMouseOutFunc, &FireAtPixel<kFeatureMouseOut>);
  set(window, &KyC::Ky3DWindow::SetFeatureMouseOverFunc, &FireAtPixel<kFeatureMouseOver>);

  KyC::KyLayers& layers = *window.GetGlobe3DScene()->GetLayers();
  set(layers, &KyC::KyLayers::SetAfterLayerAddFunc, &Fire<kAfterLayerAdd, KyC::KyLayer*>);
  set(layers, &KyC::KyLayers::SetAfterLayerMoveFunc, &Fire<kAfterLayerMove, KyC::KyLayer*, int, int>);
  set(layers, &KyC::KyLayers::SetAfterLayerRemoveFunc, &Fire<kAfterLayerRemove>);
  set(layers, &KyC::KyLayers::SetBeforeLayerRemoveFunc, &Fire<kBeforeLayerRemove, int>);

  KyC::KyTerrains& terrains = *window.GetGlobe3DScene()->GetTerrains();
  set(terrains, &KyC::KyTerrains::SetAfterTerrainAddFunc, &FireAbout<kAfterTerrainAdd, KyC::KyTerrain>);
  set(terrains, &KyC::KyTerrains::SetAfterTerrainMoveFunc,
      &FireAbout<kAfterTerrainMove, KyC::KyTerrain, int, int>);
  set(terrains, &KyC::KyTerrains::SetAfterTerrainRemoveFunc, &Fire<kAfterTerrainRemove>);
  set(terrains, &KyC::KyTerrains::SetBeforeTerrainRemoveFunc, &Fire<kBeforeTerrainRemove, int>);

  KyC::KyRenderArgs& args = *window.GetGlobe3DScene()->GetRenderArgs();
  set(args, &KyC::KyRenderArgs::SetAfterNetSceneAddFunc, &Fire<kAfterNetSceneAdd>);
  set(args, &KyC::KyRenderArgs::SetAfterNetLayerAddFunc, &FireAbout<kAfterNetLayerAdd, KyC::KyLayer>);
  set(args, &KyC::KyRenderArgs::SetAfterNetTerrainAddFunc, &FireAbout<kAfterNetTerrainAdd, KyC::KyTerrain>);
  set(args, &KyC::KyRenderArgs::SetHudControlMouseDownFunc,
      &FireAbout<kHudControlMouseDown, KyC::KyHudControl>);
  set(args, &KyC::KyRenderArgs::SetHudControlMouseUpFunc, &FireAbout<kHudControlMouseUp, KyC::KyHudControl>);
  set(args, &KyC::KyRenderArgs::SetHudControlMouseDbClickFunc,
      &FireAbout<kHudControlMouseDbClick, KyC::KyHudControl>);
  set(args, &KyC::KyRenderArgs::SetHudControlMouseMoveFunc,
      &FireAbout<kHudControlMouseMove, KyC::KyHudControl>);
  set(args, &KyC::KyRenderArgs::SetHudControlMouseIntoFunc,
      &FireAbout<kHudControlMouseInto, KyC::KyHudControl>);
  set(args, &KyC::KyRenderArgs::SetHudControlMouseOutFunc,
      &FireAbout<kHudControlMouseOut, KyC::KyHudControl>);
  set(args, &KyC::KyRenderArgs::SetTrackPolylineEndFunc, &FireAbout<kTrackPolylineEnd, KyC::KyGeoPolyline3D>);
  set(args, &KyC::KyRenderArgs::SetTrackPolygonEndFunc, &FireAbout<kTrackPolygonEnd, KyC::KyGeoPolygon3D>);
  set(args, &KyC::KyRenderArgs::SetTrackRectEndFunc,
      &FireAbout<kTrackRectEnd, KyC::KyGeoPolygon3D, KyC::KyRect2d, KyC::KyPoint3d, KyC::KyPoint3d>);

  KyC::KyCamera& camera = *window.GetViewport(0)->GetCamera();
  set(camera, &KyC::KyCamera::SetFlyOverFunc, &Fire<kFlyOver, int, int>);
  set(camera, &KyC::KyCamera::SetCameraBeginMoveFunc, &Fire<kCameraBeginMove>);
  set(camera, &KyC::KyCamera::SetCameraBeginStopFunc, &Fire<kCameraBeginStop>);
  set(camera, &KyC::KyCamera::SetBeforeSceneRenderFunc, &Fire<kBeforeSceneRender>);

  set(window, &KyC::Ky3DWindow::SetDrawAddFeatureFunc, &FireAbout<kDrawAddFeature, KyC::KyFeature>);

  KyC::KyRenderSelection& selection = *window.GetGlobe3DScene()->GetRenderArgs()->GetRenderSelection();
  set(selection, &KyC::KyRenderSelection::SetAfterKeyDownDeleteFeatureFunc,
      &Fire<kAfterKeyDownDeleteFeature, KyC::KyLayer*, std::int64_t, std::int64_t>);
}

}  // namespace

void HookCallbacks(KyC::KyGlobe3DWindow& window, OrvanePlugin& plugin) { SetCallbacks(window, &plugin); }

void UnhookCallbacks(KyC::KyGlobe3DWindow& window) { SetCallbacks(window, nullptr); }
