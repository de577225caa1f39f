#pragma once

#include <ocidl.h>

#include "framework/activex/activex_host.h"

namespace FB::ActiveX {

// The control's one connection point, through which a container's sink hears the control's events as
// calls of the source interface of the type library. It lives as a part of the control, which answers for
// its references.
class EventSource : public IConnectionPointContainer, public IConnectionPoint {
 public:
  // IConnectionPointContainer
  HRESULT STDMETHODCALLTYPE EnumConnectionPoints(IEnumConnectionPoints**) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE FindConnectionPoint(REFIID id, IConnectionPoint** point) override;

  // IConnectionPoint
  HRESULT STDMETHODCALLTYPE GetConnectionInterface(IID* id) override;
  HRESULT STDMETHODCALLTYPE GetConnectionPointContainer(IConnectionPointContainer** container) override;
  HRESULT STDMETHODCALLTYPE Advise(IUnknown* sink, DWORD* cookie) override;
  HRESULT STDMETHODCALLTYPE Unadvise(DWORD cookie) override;
  HRESULT STDMETHODCALLTYPE EnumConnections(IEnumConnections**) override { return E_NOTIMPL; }

 protected:
  explicit EventSource(ActiveXHost& host) : host_(host) {}
  ~EventSource() = default;

 private:
  ActiveXHost& host_;
};

}  // namespace FB::ActiveX
