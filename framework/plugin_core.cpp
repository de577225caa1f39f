#include "framework/plugin_core.h"

namespace FB {

void PluginCore::SetWindow(Platform::WindowHandle window) {
  SendEvent(DetachedEvent{});
  window_ = std::move(window);
  SendEvent(AttachedEvent{});
}

const JSAPIPtr& PluginCore::getRootJSAPI() {
  if (!root_) root_ = CreateRootObject();
  return root_;
}

}  // namespace FB
