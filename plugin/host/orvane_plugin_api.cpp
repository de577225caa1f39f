#include "plugin/host/orvane_plugin_api.h"

#include "plugin/host/orvane_plugin.h"
#include "plugin/host/page_events.h"
#include "plugin/scene/globe.h"
#include "plugin/values/camera_state.h"

void OrvanePluginAPI::Declare(Names& names) {
  using namespace PageEvents;
  using Root = OrvanePluginAPI;
  using Window = KyC::KyGlobe3DWindow;

  names.Method("echo", &Root::Echo)
      .Method("testEvent", &Root::FireForScript<kTest>)
      .Method("FireSceneMouseWheel",
              &Root::FireForScript<kSceneMouseWheel, int16_t, int16_t, int16_t, double, double>)
      .Method("FireSceneMouseMove", &Root::FireForScript<kSceneMouseMove, int16_t, int16_t, double, double>)
      .Method("FireLoadCursor", &Root::FireForScript<kLoadCursor, int>)
      .Field("testString", &Root::testString_)
      .WriteIgnored("Globe", &Root::GetGlobe)
      .WriteIgnored("CameraState", &Root::Create<KyACameraStateAPI>)
      .ReadOnly("version", [](Root&) { return std::string("1.0.0.0"); });
  names.Via<&Root::GetEngineWindow>().Property("ClickBlockCameraType", &Window::GetClickBlockCameraType,
                                               &Window::SetClickBlockCameraType);
  DeclareFactories(names);
  for (const FB::Event* event : kAll) names.Fires(*event);
}

KyC::KyGlobe3DWindow* OrvanePluginAPI::GetEngineWindow() const {
  const boost::shared_ptr<OrvanePlugin> plugin = plugin_.lock();
  return plugin ? plugin->GetEngineWindow() : nullptr;
}

boost::shared_ptr<KyAGlobeAPI> OrvanePluginAPI::GetGlobe() {
  KyC::KyGlobe3DWindow* window = GetEngineWindow();
  return window ? boost::make_shared<KyAGlobeAPI>(GetHost(), *window) : nullptr;
}

FB::variant OrvanePluginAPI::Echo(const FB::variant& value) {
  static std::uint32_t count = 0;  // shared by every element of the page
  Fire(PageEvents::kEcho, "So far,00 you clicked this many times: ", static_cast<int>(count++));
  return value;
}
