/*
 * Lets a container subscribe to the control's events: it finds the connection point by the event
 * interface's ID, Advise enters its sink in the host, and Unadvise takes it out by the cookie that
 * Advise gave. The list of sinks is the host's; nothing is kept here.
 */
#include "framework/activex/event_source.h"

#include <olectl.h>

#include "framework/activex/type_library.h"

namespace FB::ActiveX {

HRESULT EventSource::FindConnectionPoint(REFIID id, IConnectionPoint** point) {
  if (!point) return E_POINTER;
  *point = nullptr;
  if (id != OwnEventSource()) return CONNECT_E_NOCONNECTION;
  *point = this;
  static_cast<IConnectionPoint*>(this)->AddRef();
  return S_OK;
}

HRESULT EventSource::GetConnectionInterface(IID* id) {
  if (!id) return E_POINTER;
  *id = OwnEventSource();
  return S_OK;
}

HRESULT EventSource::GetConnectionPointContainer(IConnectionPointContainer** container) {
  if (!container) return E_POINTER;
  *container = this;
  static_cast<IConnectionPointContainer*>(this)->AddRef();
  return S_OK;
}

HRESULT EventSource::Advise(IUnknown* sink, DWORD* cookie) {
  if (!sink || !cookie) return E_POINTER;
  IDispatch* calls = nullptr;
  if (FAILED(sink->QueryInterface(IID_IDispatch, reinterpret_cast<void**>(&calls))))
    return CONNECT_E_CANNOTCONNECT;
  // Gives back, on return, the reference that QueryInterface added.
  const Held<IDispatch> held(calls);
  *cookie = host_.AddSink(*calls);
  return S_OK;
}

HRESULT EventSource::Unadvise(DWORD cookie) {
  return host_.RemoveSink(cookie) ? S_OK : CONNECT_E_NOCONNECTION;
}

}  // namespace FB::ActiveX
