/*
 * Plays the browser for one plug-in: it gives the plug-in a host and usually a window, drives it
 * with events, and reads back what it draws and posts. Script objects come from the plug-in's own
 * root API, so Root, Globe and the helpers built on them work only until Close drops the plug-in.
 * Time is the window's clock, which Wait and Tick move before they send timer events. Events that
 * the plug-in posts gather in the host until TakeEvents removes them.
 */
#include "tests/support/page.h"

#include <boost/smart_ptr/make_shared_object.hpp>

#include <cmath>

#include "framework/factory_base.h"

// Clang 14's leak checker can misread the size of the GL driver's thread-local blocks, and crash at exit.
// NOLINTNEXTLINE(bugprone-reserved-identifier): the name is ASan's
extern "C" const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }

namespace {

constexpr double kTickSeconds = 0.01;
// The one timer that Wait fires, while Tick fires whichever timers the window lists.
constexpr unsigned kUpdateTimer = 1;

// Binary arrays and other arrays of the page's, as the browser host sees them.
struct PageBytes : FB::JSObject {
  explicit PageBytes(std::string_view held) : bytes(held) {}
  std::string bytes;
};
struct PageArray : FB::JSObject {
  explicit PageArray(Page::Values held) : values(std::move(held)) {}
  Page::Values values;
};

}  // namespace

class Page::Host : public FB::BrowserHost {
 public:
  void PostEvent(std::string_view name, const FB::VariantList& values) override {
    events[name].emplace_back(values.begin(), values.end());
  }

  // Answers nothing for an object that Page::Bytes did not make, while an empty byte array gives
  // an empty string.
  std::optional<std::string> ReadBytes(const FB::JSObject& value) override {
    const auto* bytes = dynamic_cast<const PageBytes*>(&value);
    if (!bytes) return std::nullopt;
    return bytes->bytes;
  }

  // The keys are views, so the characters of an event's name must outlive its entry here.
  std::map<std::string_view, std::vector<Values>> events;
};

Page::Page(Start start, Platform::WindowSize size)
    : host(boost::make_shared<Host>()),
      window(std::make_shared<Platform::OffscreenWindow>(size)),
      plugin(getFactoryInstance()->createPlugin("application/x-flash")) {
  plugin->SetHost(host);
  // Without a window the plug-in still has its host, and the page still keeps a window whose clock
  // can be moved.
  if (start == Start::kAttached) plugin->SetWindow(window);
}

// A test may have called Close already, so each step there has to bear a second run.
Page::~Page() { Close(); }

Script Page::Bytes(std::string_view bytes) { return FB::JSObjectPtr(boost::make_shared<PageBytes>(bytes)); }

Script Page::Array(const Values& values) { return FB::JSObjectPtr(boost::make_shared<PageArray>(values)); }

Script Page::Create(const std::string& kind, const Values& values) {
  Script object = Root().Call("Create" + kind);
  if (!values.empty()) object.Apply("SetValue", values);
  return object;
}

Script Page::View(double longitude, double latitude, double distance, double tilt, double heading) {
  // Each Set answers the object it was called on. The chain ends in a copy, made before the
  // temporary from Create goes away.
  return Create("CameraState")
      .Set("Longitude", longitude)
      .Set("Latitude", latitude)
      .Set("Distance", distance)
      .Set("Tilt", tilt)
      .Set("Heading", heading);
}

void Page::Look(double longitude, double latitude, double distance, double tilt, double heading) {
  Globe().Call("JumpToCameraState", View(longitude, latitude, distance, tilt, heading));
}

Script Page::Shape(const std::string& kind, const std::vector<Places>& parts) {
  Script shape = Create(kind);
  for (const Places& part : parts) {
    const Script points = Create("Point3ds");
    for (const auto& [x, y, z] : part) points.Call("Add", x, y, z);
    shape.Call("AddPart", points);
  }
  return shape;
}

Script Page::Show(const Script& geometry) {
  return Globe()["MemoryLayer"].Call("AddFeature", Create("Feature").Set("Geometry", geometry));
}

// The screen position is cut to whole pixels, so 12.9 reads column 12. The place has to fall
// inside the picture.
Rgb Page::ColorAt(const Picture& picture, double longitude, double latitude, double height) {
  const Script pixel = Globe().Call("SceneToScreen", Point(longitude, latitude, height));
  return picture.At(static_cast<int>(pixel["X"].Number()), static_cast<int>(pixel["Y"].Number()));
}

void Page::Drag(FB::MouseButtonEvent::Button button, int fromX, int fromY, int toX, int toY) {
  constexpr int kSteps = 4;
  Send(FB::MouseDownEvent{{button, fromX, fromY}});
  for (int step = 1; step <= kSteps; ++step) {
    // Multiplying before dividing makes the last step land exactly on the target: from 10 to 20
    // the moves go to 12, 15, 17 and 20.
    Send(FB::MouseMoveEvent{fromX + (toX - fromX) * step / kSteps, fromY + (toY - fromY) * step / kSteps});
  }
  Send(FB::MouseUpEvent{{button, toX, toY}});
}

void Page::Wait(double seconds) {
  // Rounding keeps a quotient just below a whole number from losing a tick. Wait(0.5) makes 50
  // rounds, and less than half a tick makes none.
  for (long ticks = std::lround(seconds / kTickSeconds); ticks > 0; --ticks) {
    window->AdvanceClock(kTickSeconds);
    Send(FB::TimerEvent{kUpdateTimer});
  }
}

void Page::Tick() {
  window->AdvanceClock(kTickSeconds);
  // The clock has moved once for the whole round, however many timers there are.
  for (const unsigned id : window->GetTimers()) Send(FB::TimerEvent{id});
}

Picture Page::Paint() {
  // Picture copies what the window's context holds at that moment, so the refresh has to come
  // first.
  Send(FB::RefreshEvent{});
  return Picture(*window);
}

std::vector<Page::Values> Page::TakeEvents(std::string_view name) {
  // Taking the whole entry out makes the next call start from nothing. A name without events gives
  // an empty list.
  const auto taken = host->events.extract(name);
  return taken ? taken.mapped() : std::vector<Values>();
}

void Page::Close() {
  host->shutdown();
  plugin.reset();
  window->Close();
  // Cleared last, so that events posted while the plug-in goes away are dropped too.
  host->events.clear();
}
