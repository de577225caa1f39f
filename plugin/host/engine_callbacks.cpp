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

// One list serves both ways: without a plug-in, every callback is set to none.
void SetCallbacks(KyC::KyGlobe3DWindow& window, OrvanePlugin* plugin) {
  const auto set = [plugin](auto& object, auto setter, auto callback) {
    (object.*setter)(plugin ? callback : nullptr, reinterpret_cast<std::intptr_t>(plugin));
  };
  set(window, &KyC::Ky3DWindow::SetLoadCursorFunc, &LoadCursor);

  KyC::KyLayers& layers = *window.GetGlobe3DScene()->GetLayers();
  set(layers, &KyC::KyLayers::SetAfterLayerAddFunc, &Fire<kAfterLayerAdd, KyC::KyLayer*>);
  set(layers, &KyC::KyLayers::SetAfterLayerMoveFunc, &Fire<kAfterLayerMove, KyC::KyLayer*, int, int>);
  set(layers, &KyC::KyLayers::SetAfterLayerRemoveFunc, &Fire<kAfterLayerRemove>);
  set(layers, &KyC::KyLayers::SetBeforeLayerRemoveFunc, &Fire<kBeforeLayerRemove, int>);

  KyC::KyRenderArgs& args = *window.GetGlobe3DScene()->GetRenderArgs();
  set(args, &KyC::KyRenderArgs::SetHudControlMouseDownFunc, &Fire<kHudControlMouseDown, HudControl>);
  set(args, &KyC::KyRenderArgs::SetHudControlMouseUpFunc, &Fire<kHudControlMouseUp, HudControl>);
  set(args, &KyC::KyRenderArgs::SetHudControlMouseDbClickFunc, &Fire<kHudControlMouseDbClick, HudControl>);
  set(args, &KyC::KyRenderArgs::SetHudControlMouseMoveFunc, &Fire<kHudControlMouseMove, HudControl>);
  set(args, &KyC::KyRenderArgs::SetHudControlMouseIntoFunc, &Fire<kHudControlMouseInto, HudControl>);
  set(args, &KyC::KyRenderArgs::SetHudControlMouseOutFunc, &Fire<kHudControlMouseOut, HudControl>);

  KyC::KyCamera& camera = *window.GetViewport(0)->GetCamera();
  set(camera, &KyC::KyCamera::SetFlyOverFunc, &Fire<kFlyOver, int, int>);
  set(camera, &KyC::KyCamera::SetCameraBeginMoveFunc, &Fire<kCameraBeginMove>);
  set(camera, &KyC::KyCamera::SetCameraBeginStopFunc, &Fire<kCameraBeginStop>);
  set(camera, &KyC::KyCamera::SetBeforeSceneRenderFunc, &Fire<kBeforeSceneRender>);
}

}  // namespace

void HookCallbacks(KyC::KyGlobe3DWindow& window, OrvanePlugin& plugin) { SetCallbacks(window, &plugin); }

void UnhookCallbacks(KyC::KyGlobe3DWindow& window) { SetCallbacks(window, nullptr); }
