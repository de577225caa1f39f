#pragma once

#include "framework/plugin_core.h"
#include "platform/native/offscreen_window.h"
#include "tests/support/picture.h"
#include "tests/support/script.h"

// A browser page with one plug-in element, on an off-screen window whose clock moves only when told to.
class Page {
 public:
  enum class Start { kAttached, kWithoutWindow };
  using Values = std::vector<Script>;

  explicit Page(Start start = Start::kAttached, Platform::WindowSize size = {400, 300});
  Page(const Page&) = delete;
  Page& operator=(const Page&) = delete;
  ~Page();

  Script Root() { return plugin->getRootJSAPI(); }
  Script Globe() { return Root()["Globe"]; }

  // Calls the root's `Create<kind>`, and then, if there are values, the new object's `SetValue`.
  Script Create(const std::string& kind, const Values& values = {});
  Script Point(double x, double y, double z = 0) { return Create("Point3d", {x, y, z}); }
  // A Uint8Array of the page's, and an array of any values.
  static Script Bytes(std::string_view bytes);
  static Script Array(const Values& values);
  // A camera state, and a jump to it.
  Script View(double longitude, double latitude, double distance, double tilt = 0, double heading = 0);
  void Look(double longitude, double latitude, double distance, double tilt = 0, double heading = 0);

  // Longitude, latitude and height of each place.
  using Places = std::vector<std::array<double, 3>>;
  // A "GeoPolyline3D", "GeoPolygon3D" or "GeoWater" with these parts.
  Script Shape(const std::string& kind, const std::vector<Places>& parts);
  Script Color(int red, int green, int blue, int alpha = 255) {
    return Create("ColorRGBA", {red, green, blue, alpha});
  }
  // Adds a feature with a copy of the geometry to the memory layer, and answers it.
  Script Show(const Script& geometry);
  // What the picture shows where SceneToScreen puts the place.
  Rgb ColorAt(const Picture& picture, double longitude, double latitude, double height = 0);

  void Send(const FB::PluginEvent& event) { plugin->SendEvent(event); }
  void Drag(FB::MouseButtonEvent::Button button, int fromX, int fromY, int toX, int toY);
  void Click(int x, int y) { Drag(FB::MouseButtonEvent::kLeft, x, y, x, y); }

  // Lets time pass for whatever moves, without drawing.
  void Wait(double seconds);
  // One round of both timers.
  void Tick();
  Picture Paint();

  // The values of each event of that name since the last such call.
  std::vector<Values> TakeEvents(std::string_view name);

  // Ends the plug-in as a browser does.
  void Close();

  class Host;
  boost::shared_ptr<Host> host;
  std::shared_ptr<Platform::OffscreenWindow> window;
  FB::PluginCorePtr plugin;
};
