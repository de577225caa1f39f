#include "framework/activex/control.h"

namespace FB::ActiveX {

Control::Control(boost::shared_ptr<ActiveXHost> host, PluginCorePtr plugin)
    : ScriptDispatch(std::move(host), nullptr), plugin_(std::move(plugin)) {}

// Objects that scripts still hold refuse every call from now on.
Control::~Control() {
  Host().shutdown();
  Host().freeRetainedObjects();
}

}  // namespace FB::ActiveX
