// What page/element.js calls: the life of each attached element, and the events of its window.

#include <boost/smart_ptr/make_shared_object.hpp>

#include "framework/factory_base.h"
#include "framework/web/web_host.h"
#include "platform/system.h"
#include "platform/web/canvas_window.h"
#include "platform/web/page_link.h"

namespace FB::Web {
namespace {

struct Element {
  BrowserHostPtr host;
  std::shared_ptr<Platform::CanvasWindow> window;
  PluginCorePtr plugin;
};

std::map<int, Element> elements;

// No script is waiting for an answer here, so a failure goes to the console.
template <class Action>
void WithElement(int id, Action action) {
  const auto found = elements.find(id);
  if (found != elements.end()) Guard([&] { action(found->second); }, &Platform::Report);
}

void Raise(int id, const PluginEvent& event) {
  WithElement(id, [&](Element& element) { element.plugin->SendEvent(event); });
}

MouseButtonEvent ButtonEvent(int button, int x, int y, unsigned modifiers) {
  return {static_cast<MouseButtonEvent::Button>(button), x, y, modifiers};
}

}  // namespace

// Answers with the root object.
PAGE_EXPORT("attach") int Attach(int id, int width, int height, double pixelRatio) {
  return Answer([&] {
    const Element& element =
        elements[id] = {boost::make_shared<WebHost>(id), std::make_shared<Platform::CanvasWindow>(id),
                        getFactoryInstance()->createPlugin({})};
    element.window->Resize({width, height, pixelRatio});
    element.plugin->SetHost(element.host);
    element.plugin->SetWindow(element.window);
    return element.plugin->getRootJSAPI();
  });
}

PAGE_EXPORT("detach") void Detach(int id) {
  WithElement(id, [](Element& element) {
    element.host->shutdown();
    element.plugin->SetWindow(nullptr);
    element.window->Close();
  });
  elements.erase(id);
}

PAGE_EXPORT("resize") void Resize(int id, int width, int height, double pixelRatio) {
  WithElement(id, [&](Element& element) { element.window->Resize({width, height, pixelRatio}); });
  Raise(id, ResizedEvent{});
}

PAGE_EXPORT("timer") void Timer(int id, unsigned timer) { Raise(id, TimerEvent{timer}); }
PAGE_EXPORT("paint") void Paint(int id) { Raise(id, RefreshEvent{}); }
PAGE_EXPORT("keyDown") void KeyDown(int id, unsigned key) { Raise(id, KeyDownEvent{{key}}); }
PAGE_EXPORT("keyUp") void KeyUp(int id, unsigned key) { Raise(id, KeyUpEvent{{key}}); }
PAGE_EXPORT("mouseMove") void MouseMove(int id, int x, int y) { Raise(id, MouseMoveEvent{x, y}); }
PAGE_EXPORT("mouseLeave") void MouseLeave(int id) { Raise(id, MouseExitedEvent{}); }
PAGE_EXPORT("mouseWheel") void MouseWheel(int id, int x, int y, double delta) {
  Raise(id, MouseScrollEvent{x, y, 0, delta});
}

PAGE_EXPORT("mouseDown") void MouseDown(int id, int button, int x, int y, unsigned modifiers) {
  Raise(id, MouseDownEvent{ButtonEvent(button, x, y, modifiers)});
}

PAGE_EXPORT("mouseUp") void MouseUp(int id, int button, int x, int y, unsigned modifiers) {
  Raise(id, MouseUpEvent{ButtonEvent(button, x, y, modifiers)});
}

PAGE_EXPORT("mouseDoubleClick") void MouseDoubleClick(int id, int button, int x, int y, unsigned modifiers) {
  Raise(id, MouseDoubleClickEvent{ButtonEvent(button, x, y, modifiers)});
}

}  // namespace FB::Web
