// The library's entry points for COM: the factory of its control, and whether it may unload.

#include <boost/smart_ptr/make_shared_object.hpp>

#include "framework/activex/control.h"
#include "framework/activex/type_library.h"
#include "framework/errors.h"
#include "framework/factory_base.h"
#include "platform/network.h"

namespace FB::ActiveX {
namespace {

// Through Counted, a living factory keeps the library loaded. It starts with one reference, which
// belongs to whoever made it.
class ClassFactory : public IClassFactory, public Counted {
 public:
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID id, void** object) override {
    if (!object) return E_POINTER;
    *object = id == IID_IUnknown || id == IID_IClassFactory ? static_cast<IClassFactory*>(this) : nullptr;
    if (!*object) return E_NOINTERFACE;
    AddRef();
    return S_OK;
  }
  ULONG STDMETHODCALLTYPE AddRef() override { return AddReference(); }
  ULONG STDMETHODCALLTYPE Release() override { return Drop(); }

  HRESULT STDMETHODCALLTYPE CreateInstance(IUnknown* outer, REFIID id, void** object) override {
    if (!object) return E_POINTER;
    *object = nullptr;
    if (outer) return CLASS_E_NOAGGREGATION;
    // Stays the answer if anything below throws before QueryInterface has given its own.
    HRESULT answer = E_OUTOFMEMORY;  // no failure may leave through COM
    Guard(
        [&] {
          const auto host = boost::make_shared<ActiveXHost>();
          PluginCorePtr plugin = getFactoryInstance()->createPlugin("application/x-flash");
          plugin->SetHost(host);
          // Held gives up the creator's reference at the end of the block, so the caller's from
          // QueryInterface is the one that remains. If the interface is refused, the control goes
          // right there.
          const Held<Control> control(new Control(host, std::move(plugin)));
          answer = control->QueryInterface(id, object);
        },
        [](std::string_view) {});
    return answer;
  }

  HRESULT STDMETHODCALLTYPE LockServer(BOOL lock) override {
    // Locks and objects share one count, so a single test in DllCanUnloadNow covers both.
    lock ? ++LiveObjects() : --LiveObjects();
    return S_OK;
  }
};

}  // namespace

std::atomic<long>& LiveObjects() {
  // Made at the first call, so it is ready whatever the order in which static objects are built.
  static std::atomic<long> live = 0;
  return live;
}

}  // namespace FB::ActiveX

extern "C" {

// Runs before the library's static objects go.
BOOL WINAPI DllMain(HINSTANCE, DWORD reason, LPVOID processEnds) {
  // The last argument is non-null when the process is ending, by which time Windows has already
  // ended its other threads. It is null when the library alone is unloaded.
  if (reason == DLL_PROCESS_DETACH && processEnds) Platform::AbandonFetchThreads();
  return TRUE;
}

STDAPI DllGetClassObject(REFCLSID id, REFIID interfaceId, void** object) {
  if (!object) return E_POINTER;
  *object = nullptr;
  if (id != FB::ActiveX::OwnControlClass()) return CLASS_E_CLASSNOTAVAILABLE;
  // Drops its own reference on return, so with an unknown interface the factory is deleted here.
  const FB::ActiveX::Held<FB::ActiveX::ClassFactory> factory(new FB::ActiveX::ClassFactory);
  return factory->QueryInterface(interfaceId, object);
}

STDAPI DllCanUnloadNow() {
  if (FB::ActiveX::LiveObjects() != 0) return S_FALSE;
  // S_OK lets COM unmap the library's code, and a thread still running in it would crash. While
  // anything is alive, the threads are left running.
  Platform::StopFetchThreads();
  return S_OK;
}

}  // extern "C"
