#pragma once

#include <boost/smart_ptr/enable_shared_from_this.hpp>

#include "framework/browser_host.h"
#include "framework/plugin_events.h"
#include "platform/window.h"

namespace FB {

class PluginEventSink {
 public:
  virtual ~PluginEventSink() = default;

  // Answers true to keep the host from its own handling of the event.
  virtual bool HandleEvent(const PluginEvent& event, const Platform::WindowHandle& window) = 0;
};

// One plug-in element of a page. The factory makes it; the host then gives it itself and a window.
class PluginCore : public PluginEventSink, public boost::enable_shared_from_this<PluginCore> {
 public:
  void SetHost(BrowserHostPtr host) { host_ = std::move(host); }

  // Detaches from the current window, if any, and attaches to the given one, if any.
  void SetWindow(Platform::WindowHandle window);
  bool SendEvent(const PluginEvent& event) { return window_ && HandleEvent(event, window_); }

  // The object that the page sees for the element, made when first asked for.
  const JSAPIPtr& getRootJSAPI();

  virtual bool isWindowless() const = 0;

 protected:
  virtual JSAPIPtr CreateRootObject() = 0;

  const BrowserHostPtr& GetHost() const { return host_; }
  void releaseRootJSAPI() { root_.reset(); }

 private:
  BrowserHostPtr host_;
  Platform::WindowHandle window_;
  JSAPIPtr root_;
};

using PluginCorePtr = boost::shared_ptr<PluginCore>;

}  // namespace FB
