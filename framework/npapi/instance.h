#pragma once

#include "framework/npapi/npapi_host.h"
#include "framework/plugin_core.h"

namespace FB::Npapi {

// One plug-in element of a page, kept in its NPP.
struct Instance {
  boost::shared_ptr<NpapiHost> host;
  PluginCorePtr plugin;
  Platform::WindowHandle window;
};

Instance* InstanceOf(NPP npp);

// What differs by system. Before the browser's first window: how the plug-in draws.
NPError ChooseDrawing(NPP npp);
// Makes the plug-in's window for the one that the browser gives, or fits it to a new size.
void FitWindow(Instance& instance, const NPWindow& given);
// An event that the browser hands over, for a plug-in that has no window of its own. Answers whether it was
// handled.
bool HandleBrowserEvent(Instance& instance, void* event);

}  // namespace FB::Npapi
