#pragma once

#include "framework/activex/script_dispatch.h"
#include "framework/plugin_core.h"

namespace FB::ActiveX {

// The control that a page or a script makes. As a script object it is the plug-in's root object.
class Control : public ScriptDispatch {
 public:
  Control(boost::shared_ptr<ActiveXHost> host, PluginCorePtr plugin);
  ~Control() override;

 protected:
  JSAPIAuto* Target() override { return plugin_->getRootJSAPI().get(); }

 private:
  PluginCorePtr plugin_;
};

}  // namespace FB::ActiveX
