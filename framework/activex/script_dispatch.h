#pragma once

#include <dispex.h>

#include "framework/activex/activex_host.h"
#include "framework/jsapi_auto.h"

namespace FB::ActiveX {

// A wrapper as COM's scripts see it. It answers a call by the object's names: methods, properties, then
// attributes; failures become the script's exceptions, with the framework's message.
class ScriptDispatch : public IDispatchEx, public Counted {
 public:
  ScriptDispatch(boost::shared_ptr<ActiveXHost> host, JSAPIPtr object);
  ScriptDispatch(const ScriptDispatch&) = delete;
  ScriptDispatch& operator=(const ScriptDispatch&) = delete;
  ~ScriptDispatch() override;

  // The wrapper of a script object of this library's, or null for any other.
  static JSAPIPtr WrapperOf(IUnknown* object);

  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID id, void** object) override;
  ULONG STDMETHODCALLTYPE AddRef() override { return AddReference(); }
  ULONG STDMETHODCALLTYPE Release() override { return Drop(); }

  HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override;
  HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT index, LCID language, ITypeInfo** type) override;
  HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR* names, UINT count, LCID, DISPID* ids) override;
  HRESULT STDMETHODCALLTYPE Invoke(DISPID id, REFIID, LCID, WORD flags, DISPPARAMS* parameters,
                                   VARIANT* result, EXCEPINFO* error, UINT* wrongArgument) override;

  HRESULT STDMETHODCALLTYPE GetDispID(BSTR name, DWORD flags, DISPID* id) override;
  HRESULT STDMETHODCALLTYPE InvokeEx(DISPID id, LCID, WORD flags, DISPPARAMS* parameters, VARIANT* result,
                                     EXCEPINFO* error, IServiceProvider* caller) override;
  HRESULT STDMETHODCALLTYPE DeleteMemberByName(BSTR, DWORD) override { return S_FALSE; }
  HRESULT STDMETHODCALLTYPE DeleteMemberByDispID(DISPID) override { return S_FALSE; }
  HRESULT STDMETHODCALLTYPE GetMemberProperties(DISPID, DWORD, DWORD*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE GetMemberName(DISPID id, BSTR* name) override;
  HRESULT STDMETHODCALLTYPE GetNextDispID(DWORD flags, DISPID id, DISPID* next) override;
  HRESULT STDMETHODCALLTYPE GetNameSpaceParent(IUnknown** parent) override;

 protected:
  // The object that answers calls, which for a control may come only when first asked for.
  virtual JSAPIAuto* Target() { return object_.get(); }
  ActiveXHost& Host() { return *host_; }

 private:
  boost::shared_ptr<ActiveXHost> host_;
  JSAPIPtr object_;
};

}  // namespace FB::ActiveX
