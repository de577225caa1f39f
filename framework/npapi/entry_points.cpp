// The library's entry points for browsers of the plug-in interface, and the table of functions that it
// gives them.

#include <boost/smart_ptr/make_shared_object.hpp>

#include <cstring>
#include <memory>

#include "framework/errors.h"
#include "framework/factory_base.h"
#include "framework/npapi/browser.h"
#include "framework/npapi/instance.h"
#include "platform/network.h"
#include "platform/system.h"

namespace FB::Npapi {
namespace {

// The browser's table fixes the signature, so `type` stays non-const.
// NOLINTNEXTLINE(readability-non-const-parameter)
NPError New(char* type, NPP npp, uint16_t, int16_t, char*[], char*[], NPSavedData*) {
  if (!npp) return NPERR_INVALID_INSTANCE_ERROR;
  NPError answer = NPERR_NO_ERROR;
  Guard(
      [&] {
        auto instance = std::make_unique<Instance>();
        instance->host = boost::make_shared<NpapiHost>(npp);
        instance->plugin = getFactoryInstance()->createPlugin(type ? type : "");
        instance->plugin->SetHost(instance->host);
        npp->pdata = instance.release();
        answer = ChooseDrawing(npp);
      },
      [&](std::string_view reason) {
        Platform::Report(reason);
        answer = NPERR_GENERIC_ERROR;
      });
  return answer;
}

// Objects that scripts still hold refuse every call from now on. The closed window lets the engine's window
// go, which would otherwise keep drawing in it until the library unloads.
NPError Destroy(NPP npp, NPSavedData** saved) {
  if (saved) *saved = nullptr;
  const std::unique_ptr<Instance> instance(InstanceOf(npp));
  if (!instance) return NPERR_INVALID_INSTANCE_ERROR;
  npp->pdata = nullptr;
  instance->plugin->SetWindow(nullptr);
  if (instance->window) instance->window->Close();
  instance->window.reset();
  instance->host->shutdown();
  instance->host->freeRetainedObjects();
  return NPERR_NO_ERROR;
}

NPError SetWindow(NPP npp, NPWindow* window) {
  Instance* instance = InstanceOf(npp);
  if (!instance) return NPERR_INVALID_INSTANCE_ERROR;
  if (!window) return NPERR_NO_ERROR;
  const bool fitted = Guard([&] { FitWindow(*instance, *window); }, &Platform::Report);
  return fitted ? NPERR_NO_ERROR : NPERR_GENERIC_ERROR;
}

// The element's own data, if it names any, is not for this plug-in.
NPError NewStream(NPP, char*, NPStream*, NPBool, uint16_t*) { return NPERR_GENERIC_ERROR; }
NPError DestroyStream(NPP, NPStream*, NPReason) { return NPERR_NO_ERROR; }

int16_t HandleEvent(NPP npp, void* event) {
  Instance* instance = InstanceOf(npp);
  return instance && event && HandleBrowserEvent(*instance, event) ? 1 : 0;
}

NPError GetValue(NPP npp, NPPVariable variable, void* value);

NPError SetValue(NPP, NPNVariable, void*) { return NPERR_GENERIC_ERROR; }

// Whatever the instance: the plug-in's name and description.
NPError GetLibraryValue(NPPVariable variable, void* value) {
  static const std::string name(getFactoryInstance()->getPluginName());
  static const std::string description(getFactoryInstance()->getPluginDescription("application/x-flash"));
  switch (variable) {
    case NPPVpluginNameString:
      *static_cast<const char**>(value) = name.c_str();
      return NPERR_NO_ERROR;
    case NPPVpluginDescriptionString:
      *static_cast<const char**>(value) = description.c_str();
      return NPERR_NO_ERROR;
    default:
      return NPERR_INVALID_PARAM;
  }
}

NPError GetValue(NPP npp, NPPVariable variable, void* value) {
  if (!value) return NPERR_INVALID_PARAM;
  if (variable == NPPVpluginNeedsXEmbed) {
    *static_cast<NPBool*>(value) = false;
    return NPERR_NO_ERROR;
  }
  if (variable != NPPVpluginScriptableNPObject) return GetLibraryValue(variable, value);
  Instance* instance = InstanceOf(npp);
  if (!instance) return NPERR_INVALID_INSTANCE_ERROR;
  NPError answer = NPERR_NO_ERROR;
  Guard(
      [&] {
        const JSAPIPtr& root = instance->plugin->getRootJSAPI();
        instance->host->SetElement(*root);
        *static_cast<NPObject**>(value) = instance->host->ObjectOf(root);
      },
      [&](std::string_view reason) {
        Platform::Report(reason);
        answer = NPERR_GENERIC_ERROR;
      });
  return answer;
}

template <class Field>
void Offer(NPPluginFuncs& table, Field NPPluginFuncs::*field, Field function) {
  const auto end = reinterpret_cast<const char*>(&(table.*field) + 1) - reinterpret_cast<const char*>(&table);
  if (static_cast<size_t>(end) <= table.size) table.*field = function;
}

NPError FillTable(NPPluginFuncs* table) {
  if (!table) return NPERR_INVALID_FUNCTABLE_ERROR;
  // A browser whose table is older than its scripting functions gets none.
  if (table->size < offsetof(NPPluginFuncs, getvalue) + sizeof(table->getvalue))
    return NPERR_INVALID_FUNCTABLE_ERROR;
  table->version = (kNpVersionMajor << 8) | kNpVersionMinor;
  Offer(*table, &NPPluginFuncs::newp, &New);
  Offer(*table, &NPPluginFuncs::destroy, &Destroy);
  Offer(*table, &NPPluginFuncs::setwindow, &SetWindow);
  Offer(*table, &NPPluginFuncs::newstream, &NewStream);
  Offer(*table, &NPPluginFuncs::destroystream, &DestroyStream);
  Offer(*table, &NPPluginFuncs::event, &HandleEvent);
  Offer(*table, &NPPluginFuncs::getvalue, &GetValue);
  Offer(*table, &NPPluginFuncs::setvalue, &SetValue);
  return NPERR_NO_ERROR;
}

// The engine shuts down with the library's statics, when the browser unloads it. The request threads end
// here, since a thread cannot be joined while the system unloads a library.
NPError Shutdown() {
  Platform::StopFetchThreads();
  return NPERR_NO_ERROR;
}

}  // namespace

Instance* InstanceOf(NPP npp) { return npp ? static_cast<Instance*>(npp->pdata) : nullptr; }

}  // namespace FB::Npapi

extern "C" {

#ifdef _WIN32
// Exported by the library's list of exports, under these names.
NPError NP_ENTRY NP_GetEntryPoints(NPPluginFuncs* table) { return FB::Npapi::FillTable(table); }

NPError NP_ENTRY NP_Initialize(NPNetscapeFuncs* browser) { return FB::Npapi::TakeBrowser(browser); }

NPError NP_ENTRY NP_Shutdown() { return FB::Npapi::Shutdown(); }
#else
__attribute__((visibility("default"))) NPError NP_Initialize(NPNetscapeFuncs* browser, NPPluginFuncs* table) {
  const NPError taken = FB::Npapi::TakeBrowser(browser);
  return taken == NPERR_NO_ERROR ? FB::Npapi::FillTable(table) : taken;
}

__attribute__((visibility("default"))) const char* NP_GetMIMEDescription() {
  static const std::string types(getFactoryInstance()->getMimeDescriptions());
  return types.c_str();
}

__attribute__((visibility("default"))) NPError NP_GetValue(void*, NPPVariable variable, void* value) {
  return value ? FB::Npapi::GetLibraryValue(variable, value) : NPERR_INVALID_PARAM;
}

__attribute__((visibility("default"))) NPError NP_Shutdown() { return FB::Npapi::Shutdown(); }
#endif

}  // extern "C"
