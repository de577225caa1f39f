#pragma once

#include "engine/common/tracked.h"
#include "framework/plugin_core.h"
#include "plugin/host/orvane_plugin_api.h"

// The bridge between one page element and the engine: it sets up a globe window on the element's window,
// drives it with timers, forwards input to it, and tells the page what happens.
class OrvanePlugin : public FB::PluginCore {
 public:
  OrvanePlugin() = default;
  OrvanePlugin(const OrvanePlugin&) = delete;
  OrvanePlugin& operator=(const OrvanePlugin&) = delete;
  ~OrvanePlugin() override;

  bool HandleEvent(const FB::PluginEvent& event, const Platform::WindowHandle& window) override;
  bool isWindowless() const override { return false; }

  // Null before the first attach, and once the window has been closed.
  KyC::KyGlobe3DWindow* GetEngineWindow() const;

  // Nothing is fired until a script has asked for the root object.
  template <class Event, class... Values>
  void Fire(const Event& event, Values... values) {
    if (root_) root_->Fire(event, values...);
  }

  void OnLoadCursor(int cursorType);

 protected:
  FB::JSAPIPtr CreateRootObject() override;

 private:
  void OnAttached(const Platform::WindowHandle& window);
  void OnTimer(const FB::TimerEvent& event);
  void OnRefresh();

  // In input.cpp.
  void OnMouseDown(const FB::MouseDownEvent& event);
  void OnMouseUp(const FB::MouseUpEvent& event);
  void OnMouseDoubleClick(const FB::MouseDoubleClickEvent& event);
  void OnMouseMove(const FB::MouseMoveEvent& event, Platform::Window& window);
  void OnMouseScroll(const FB::MouseScrollEvent& event);
  void OnMouseExited();
  void OnKeyDown(const FB::KeyDownEvent& event, const Platform::Window& window);
  void OnKeyUp(const FB::KeyUpEvent& event, const Platform::Window& window);

  KyC::KyHandle<KyC::KyGlobe3DWindow> engineWindow_;  // the workspace owns it
  Platform::WindowHandle window_;
  boost::shared_ptr<OrvanePluginAPI> root_;
  unsigned buttonsDown_ = 0;  // as in the engine's flag word
};
