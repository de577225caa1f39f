#pragma once

#include <objsafe.h>
#include <ocidl.h>

namespace FB::ActiveX {

// What a browser's control site asks of a control besides drawing it: its class's description, its
// keyboard and ambient notices, whether scripts and the page's parameters may reach it, and its parameters.
// It keeps no parameters and has no keyboard shortcuts. A part of the control, which answers for its
// references.
class ControlSite : public IProvideClassInfo2,
                    public IOleControl,
                    public IObjectSafety,
                    public IPersistPropertyBag {
 public:
  // IProvideClassInfo2
  HRESULT STDMETHODCALLTYPE GetClassInfo(ITypeInfo** type) override;
  HRESULT STDMETHODCALLTYPE GetGUID(DWORD kind, GUID* id) override;

  // IOleControl
  HRESULT STDMETHODCALLTYPE GetControlInfo(CONTROLINFO* info) override;
  HRESULT STDMETHODCALLTYPE OnMnemonic(MSG*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE OnAmbientPropertyChange(DISPID) override { return S_OK; }
  HRESULT STDMETHODCALLTYPE FreezeEvents(BOOL) override { return S_OK; }

  // IObjectSafety
  HRESULT STDMETHODCALLTYPE GetInterfaceSafetyOptions(REFIID id, DWORD* supported, DWORD* enabled) override;
  HRESULT STDMETHODCALLTYPE SetInterfaceSafetyOptions(REFIID id, DWORD mask, DWORD enabled) override;

  // IPersistPropertyBag
  HRESULT STDMETHODCALLTYPE InitNew() override { return S_OK; }
  HRESULT STDMETHODCALLTYPE Load(IPropertyBag*, IErrorLog*) override { return S_OK; }
  HRESULT STDMETHODCALLTYPE Save(IPropertyBag*, BOOL, BOOL) override { return S_OK; }

 protected:
  ~ControlSite() = default;
};

}  // namespace FB::ActiveX
