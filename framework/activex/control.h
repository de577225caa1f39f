/*
 * Makes one object serve as script object, windowed OLE control, event source and browser-site
 * part. The container gives a client site, or passes one to DoVerb; Activate then makes the child
 * window and hands it to the plug-in, which gets the window's messages as events until
 * InPlaceDeactivate takes the window away. Most of the in-place methods turn on window_: while it
 * is null the control is inactive. Script calls take another path, through ScriptDispatch to the
 * object that Target() names.
 */
#pragma once

#include <ocidl.h>
#include <oleidl.h>

#include "framework/activex/control_site.h"
#include "framework/activex/event_source.h"
#include "framework/activex/script_dispatch.h"
#include "framework/plugin_core.h"
#include "platform/windows/child_window.h"

namespace FB::ActiveX {

// The control that a page or a script makes. As a script object it is the plug-in's root object; to its
// container it is a windowed OLE control, drawn in a window of its own, that raises its events through its
// connection point as well.
class Control : public ScriptDispatch,
                public IOleObject,
                public IOleInPlaceObject,
                public IOleInPlaceActiveObject,
                public IViewObject2,
                public IPersistStreamInit,
                public EventSource,
                public ControlSite {
 public:
  // ScriptDispatch gets a null object, because Target() finds the root object instead. It must
  // stay ahead of EventSource among the bases: EventSource is built from Host(), which needs the
  // host already stored.
  Control(boost::shared_ptr<ActiveXHost> host, PluginCorePtr plugin);
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;
  // Deactivates first, while the plug-in and the site are still held, and only then shuts the host
  // down.
  ~Control() override;

  // Each interface needs its own cast, since each base has its own table of methods. IUnknown is
  // left to ScriptDispatch, so that the object's identity is the same pointer whichever interface
  // is asked.
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID id, void** object) override;
  // Overrides the AddRef of every base at once, so a reference taken through any interface counts
  // on the one object.
  ULONG STDMETHODCALLTYPE AddRef() override { return ScriptDispatch::AddRef(); }
  ULONG STDMETHODCALLTYPE Release() override { return ScriptDispatch::Release(); }

  // IOleObject
  HRESULT STDMETHODCALLTYPE SetClientSite(IOleClientSite* site) override;
  HRESULT STDMETHODCALLTYPE GetClientSite(IOleClientSite** site) override;
  HRESULT STDMETHODCALLTYPE SetHostNames(LPCOLESTR, LPCOLESTR) override { return S_OK; }
  // The save option is ignored, as the control has no state to save.
  HRESULT STDMETHODCALLTYPE Close(DWORD) override;
  HRESULT STDMETHODCALLTYPE SetMoniker(DWORD, IMoniker*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE GetMoniker(DWORD, DWORD, IMoniker**) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE InitFromData(IDataObject*, BOOL, DWORD) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE GetClipboardData(DWORD, IDataObject**) override { return E_NOTIMPL; }
  // A site passed here goes before the stored one. OLEIVERB_HIDE takes the window away altogether,
  // so a later show makes a new one.
  HRESULT STDMETHODCALLTYPE DoVerb(LONG verb, LPMSG, IOleClientSite* site, LONG, HWND parent,
                                   LPCRECT area) override;
  HRESULT STDMETHODCALLTYPE EnumVerbs(IEnumOLEVERB**) override { return OLEOBJ_E_NOVERBS; }
  HRESULT STDMETHODCALLTYPE Update() override { return S_OK; }
  HRESULT STDMETHODCALLTYPE IsUpToDate() override { return S_OK; }
  HRESULT STDMETHODCALLTYPE GetUserClassID(CLSID* id) override;
  HRESULT STDMETHODCALLTYPE GetUserType(DWORD, LPOLESTR*) override { return OLE_S_USEREG; }
  // Only stores the size for GetExtent; the window itself is moved and sized by SetObjectRects.
  HRESULT STDMETHODCALLTYPE SetExtent(DWORD aspect, SIZEL* size) override;
  HRESULT STDMETHODCALLTYPE GetExtent(DWORD aspect, SIZEL* size) override;
  HRESULT STDMETHODCALLTYPE Advise(IAdviseSink*, DWORD*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE Unadvise(DWORD) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE EnumAdvise(IEnumSTATDATA**) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE GetMiscStatus(DWORD aspect, DWORD* status) override;
  HRESULT STDMETHODCALLTYPE SetColorScheme(LOGPALETTE*) override { return E_NOTIMPL; }

  // IOleInPlaceObject
  HRESULT STDMETHODCALLTYPE GetWindow(HWND* window) override;
  HRESULT STDMETHODCALLTYPE ContextSensitiveHelp(BOOL) override { return E_NOTIMPL; }
  // Safe to repeat: without a window it returns at once. UIDeactivate runs first because it still
  // needs frame_ and placeSite_, and the site is told last, when the window is gone.
  HRESULT STDMETHODCALLTYPE InPlaceDeactivate() override;
  HRESULT STDMETHODCALLTYPE UIDeactivate() override;
  // The clip is turned into the window's own coordinates. An area of (100, 100, 400, 300) with a
  // clip of (0, 150, 800, 600) leaves (100, 150, 400, 300), so the region is (0, 50, 300, 200).
  HRESULT STDMETHODCALLTYPE SetObjectRects(LPCRECT area, LPCRECT clip) override;
  HRESULT STDMETHODCALLTYPE ReactivateAndUndo() override { return E_NOTIMPL; }

  // IOleInPlaceActiveObject: while the control is active, the keys that the container's loop would take for
  // itself go to its window.
  HRESULT STDMETHODCALLTYPE TranslateAccelerator(LPMSG message) override;
  HRESULT STDMETHODCALLTYPE OnFrameWindowActivate(BOOL) override { return S_OK; }
  HRESULT STDMETHODCALLTYPE OnDocWindowActivate(BOOL) override { return S_OK; }
  HRESULT STDMETHODCALLTYPE ResizeBorder(LPCRECT, IOleInPlaceUIWindow*, BOOL) override { return S_OK; }
  HRESULT STDMETHODCALLTYPE EnableModeless(BOOL) override { return S_OK; }

  // IViewObject2
  HRESULT STDMETHODCALLTYPE Draw(DWORD aspect, LONG, void*, DVTARGETDEVICE*, HDC, HDC target, LPCRECTL bounds,
                                 LPCRECTL, BOOL(STDMETHODCALLTYPE*)(ULONG_PTR), ULONG_PTR) override;
  HRESULT STDMETHODCALLTYPE GetColorSet(DWORD, LONG, void*, DVTARGETDEVICE*, HDC, LOGPALETTE**) override {
    return E_NOTIMPL;
  }
  HRESULT STDMETHODCALLTYPE Freeze(DWORD, LONG, void*, DWORD*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE Unfreeze(DWORD) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE SetAdvise(DWORD, DWORD, IAdviseSink*) override { return S_OK; }
  HRESULT STDMETHODCALLTYPE GetAdvise(DWORD*, DWORD*, IAdviseSink**) override { return E_NOTIMPL; }
  // Forwards to the IOleObject overload, so that both interfaces report the same size.
  HRESULT STDMETHODCALLTYPE GetExtent(DWORD aspect, LONG, DVTARGETDEVICE*, LPSIZEL size) override;

  // IPersistStreamInit: the control keeps nothing of its own in its container's file.
  HRESULT STDMETHODCALLTYPE GetClassID(CLSID* id) override { return GetUserClassID(id); }
  // S_FALSE means unchanged, so a container has no reason to ask for a save.
  HRESULT STDMETHODCALLTYPE IsDirty() override { return S_FALSE; }
  HRESULT STDMETHODCALLTYPE Load(LPSTREAM) override { return S_OK; }
  HRESULT STDMETHODCALLTYPE Save(LPSTREAM, BOOL) override { return S_OK; }
  HRESULT STDMETHODCALLTYPE GetSizeMax(ULARGE_INTEGER* size) override;
  HRESULT STDMETHODCALLTYPE InitNew() override { return S_OK; }  // and of IPersistPropertyBag

 protected:
  // Returned as a bare pointer: the plug-in must go on holding its root object while the caller
  // uses it.
  JSAPIAuto* Target() override { return plugin_->getRootJSAPI().get(); }

 private:
  // Does nothing if a window exists. Messages that arrive while the window is being made find
  // window_ still null and are passed over.
  HRESULT Activate(IOleClientSite* site, HWND parent, LPCRECT area);
  // Sets uiActive_ before it calls out, because SetFocus sends WM_SETFOCUS, whose handler calls
  // this method again.
  HRESULT UIActivate();

  PluginCorePtr plugin_;
  Held<IOleClientSite> site_;
  Held<IOleInPlaceSite> placeSite_;
  Held<IOleInPlaceFrame> frame_;
  bool uiActive_ = false;
  // Shared with the plug-in, which may hold the closed window after this pointer is reset.
  std::shared_ptr<Platform::ChildWindow> window_;
  // At 96 pixels to the inch, 320 * 2540 / 96 is 8466.7, rounded to 8467, and 240 * 2540 / 96 is
  // 6350.
  SIZEL extent_{8467, 6350};  // 320 by 240 pixels, in hundredths of a millimetre
};

}  // namespace FB::ActiveX
