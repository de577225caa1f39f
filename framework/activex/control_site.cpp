#include "framework/activex/control_site.h"

#include <dispex.h>

#include "framework/activex/type_library.h"

namespace FB::ActiveX {
namespace {

// A page's scripts may call the control, and its parameters may set it up: the browser's own approval of
// the control, site by site, decides which pages may make it at all.
constexpr DWORD kSafety = INTERFACESAFE_FOR_UNTRUSTED_CALLER | INTERFACESAFE_FOR_UNTRUSTED_DATA;

bool IsSafeInterface(REFIID id) {
  return id == IID_IDispatch || id == __uuidof(IDispatchEx) || id == IID_IPersistPropertyBag ||
         id == IID_IPersistStreamInit;
}

}  // namespace

HRESULT ControlSite::GetClassInfo(ITypeInfo** type) {
  if (!type) return E_POINTER;
  *type = OwnControlType().release();
  return *type ? S_OK : TYPE_E_ELEMENTNOTFOUND;
}

HRESULT ControlSite::GetGUID(DWORD kind, GUID* id) {
  if (!id) return E_POINTER;
  *id = GUID_NULL;
  if (kind != GUIDKIND_DEFAULT_SOURCE_DISP_IID) return E_INVALIDARG;
  *id = OwnEventSource();
  return S_OK;
}

HRESULT ControlSite::GetControlInfo(CONTROLINFO* info) {
  if (!info) return E_POINTER;
  info->hAccel = nullptr;
  info->cAccel = 0;
  info->dwFlags = 0;
  return S_OK;
}

HRESULT ControlSite::GetInterfaceSafetyOptions(REFIID id, DWORD* supported, DWORD* enabled) {
  if (!supported || !enabled) return E_POINTER;
  *supported = *enabled = IsSafeInterface(id) ? kSafety : 0;
  return IsSafeInterface(id) ? S_OK : E_NOINTERFACE;
}

HRESULT ControlSite::SetInterfaceSafetyOptions(REFIID id, DWORD mask, DWORD enabled) {
  if (!IsSafeInterface(id)) return E_NOINTERFACE;
  return (mask & enabled & ~kSafety) == 0 ? S_OK : E_FAIL;
}

}  // namespace FB::ActiveX
