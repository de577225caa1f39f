#include "framework/activex/control.h"

#include <vector>

#include "framework/activex/type_library.h"
#include "framework/windows/window_events.h"
#include "platform/gl.h"

namespace FB::ActiveX {
namespace {

// What a container needs to know before it activates the control: it draws itself, in a window of its own.
constexpr DWORD kMiscStatus = OLEMISC_RECOMPOSEONRESIZE | OLEMISC_CANTLINKINSIDE | OLEMISC_INSIDEOUT |
                              OLEMISC_ACTIVATEWHENVISIBLE | OLEMISC_SETCLIENTSITEFIRST;

template <class Interface>
HRESULT Answer(Interface* answered, void** object) {
  answered->AddRef();
  *object = answered;
  return S_OK;
}

}  // namespace

Control::Control(boost::shared_ptr<ActiveXHost> host, PluginCorePtr plugin)
    : ScriptDispatch(std::move(host), nullptr), EventSource(Host()), plugin_(std::move(plugin)) {}

// Objects that scripts still hold refuse every call from now on.
Control::~Control() {
  InPlaceDeactivate();
  Host().shutdown();
  Host().freeRetainedObjects();
}

HRESULT Control::QueryInterface(REFIID id, void** object) {
  if (!object) return E_POINTER;
  *object = nullptr;
  if (id == OwnControlInterface()) return Answer(static_cast<IDispatchEx*>(this), object);
  if (id == IID_IOleObject) return Answer(static_cast<IOleObject*>(this), object);
  if (id == IID_IOleInPlaceObject || id == IID_IOleWindow)
    return Answer(static_cast<IOleInPlaceObject*>(this), object);
  if (id == IID_IOleInPlaceActiveObject) return Answer(static_cast<IOleInPlaceActiveObject*>(this), object);
  if (id == IID_IViewObject || id == IID_IViewObject2)
    return Answer(static_cast<IViewObject2*>(this), object);
  if (id == IID_IPersistStreamInit || id == IID_IPersist)
    return Answer(static_cast<IPersistStreamInit*>(this), object);
  if (id == IID_IPersistPropertyBag) return Answer(static_cast<IPersistPropertyBag*>(this), object);
  if (id == IID_IConnectionPointContainer)
    return Answer(static_cast<IConnectionPointContainer*>(this), object);
  if (id == IID_IProvideClassInfo || id == IID_IProvideClassInfo2)
    return Answer(static_cast<IProvideClassInfo2*>(this), object);
  if (id == IID_IOleControl) return Answer(static_cast<IOleControl*>(this), object);
  if (id == IID_IObjectSafety) return Answer(static_cast<IObjectSafety*>(this), object);
  return ScriptDispatch::QueryInterface(id, object);
}

HRESULT Control::SetClientSite(IOleClientSite* site) {
  if (!site) InPlaceDeactivate();
  site_ = Share(site);
  return S_OK;
}

HRESULT Control::GetClientSite(IOleClientSite** site) {
  if (!site) return E_POINTER;
  *site = Share(site_.get()).release();
  return S_OK;
}

HRESULT Control::Close(DWORD) { return InPlaceDeactivate(); }

HRESULT Control::DoVerb(LONG verb, LPMSG, IOleClientSite* site, LONG, HWND parent, LPCRECT area) {
  switch (verb) {
    case OLEIVERB_PRIMARY:
    case OLEIVERB_SHOW:
    case OLEIVERB_INPLACEACTIVATE:
      return Activate(site ? site : site_.get(), parent, area);
    case OLEIVERB_UIACTIVATE: {
      const HRESULT activated = Activate(site ? site : site_.get(), parent, area);
      return FAILED(activated) ? activated : UIActivate();
    }
    case OLEIVERB_HIDE:
      return InPlaceDeactivate();
    default:
      return OLEOBJ_S_INVALIDVERB;
  }
}

// The container's site tells where the window goes; the plug-in then attaches to it.
HRESULT Control::Activate(IOleClientSite* site, HWND parent, LPCRECT area) {
  if (window_) return S_OK;
  if (!site) return E_UNEXPECTED;
  IOleInPlaceSite* placeSite = nullptr;
  if (FAILED(site->QueryInterface(IID_IOleInPlaceSite, reinterpret_cast<void**>(&placeSite))))
    return E_NOINTERFACE;
  placeSite_.reset(placeSite);
  if (placeSite_->CanInPlaceActivate() != S_OK) return E_FAIL;
  placeSite_->OnInPlaceActivate();

  IOleInPlaceFrame* frame = nullptr;
  IOleInPlaceUIWindow* document = nullptr;
  RECT position{};
  RECT clip{};
  OLEINPLACEFRAMEINFO frameInfo{sizeof(frameInfo)};
  placeSite_->GetWindowContext(&frame, &document, &position, &clip, &frameInfo);
  frame_.reset(frame);
  if (document) document->Release();
  if (!parent) placeSite_->GetWindow(&parent);
  const RECT placed = area ? *area : position;

  window_ =
      std::make_shared<Platform::ChildWindow>(parent, placed, [this](UINT message, WPARAM word, LPARAM data) {
        if (!window_) return false;  // a message on its way while the window goes
        // Taking the focus, by a click or the tab key, makes the control the one that the keys go to.
        if (message == WM_SETFOCUS) UIActivate();
        const std::optional<PluginEvent> event =
            Windows::EventOf(window_->GetHandle(), message, word, data, window_->GetSize().pixelRatio);
        return event && plugin_->SendEvent(*event);
      });
  plugin_->SetWindow(window_);
  return S_OK;
}

// The container shows the control as the one that takes the keys.
HRESULT Control::UIActivate() {
  if (uiActive_ || !placeSite_) return S_OK;
  uiActive_ = true;
  placeSite_->OnUIActivate();
  if (frame_) frame_->SetActiveObject(this, nullptr);
  SetFocus(window_->GetHandle());
  return S_OK;
}

HRESULT Control::UIDeactivate() {
  if (!uiActive_) return S_OK;
  uiActive_ = false;
  if (frame_) frame_->SetActiveObject(nullptr, nullptr);
  if (placeSite_) placeSite_->OnUIDeactivate(FALSE);
  return S_OK;
}

HRESULT Control::TranslateAccelerator(LPMSG message) {
  const bool key = message && message->message >= WM_KEYFIRST && message->message <= WM_KEYLAST;
  if (!key || !uiActive_ || !window_ || message->hwnd != window_->GetHandle()) return S_FALSE;
  DispatchMessageW(message);
  return S_OK;
}

HRESULT Control::GetUserClassID(CLSID* id) {
  if (!id) return E_POINTER;
  *id = OwnControlClass();
  return S_OK;
}

HRESULT Control::SetExtent(DWORD aspect, SIZEL* size) {
  if (aspect != DVASPECT_CONTENT || !size) return E_INVALIDARG;
  extent_ = *size;
  return S_OK;
}

HRESULT Control::GetExtent(DWORD aspect, SIZEL* size) {
  if (aspect != DVASPECT_CONTENT || !size) return E_INVALIDARG;
  *size = extent_;
  return S_OK;
}

HRESULT Control::GetMiscStatus(DWORD, DWORD* status) {
  if (!status) return E_POINTER;
  *status = kMiscStatus;
  return S_OK;
}

HRESULT Control::GetWindow(HWND* window) {
  if (!window) return E_POINTER;
  *window = window_ ? window_->GetHandle() : nullptr;
  return window_ ? S_OK : E_FAIL;
}

HRESULT Control::InPlaceDeactivate() {
  if (!window_) return S_OK;
  UIDeactivate();
  frame_.reset();
  plugin_->SetWindow(nullptr);
  // The plug-in keeps the window until it goes itself; the engine's window lets it go, and draws in it no
  // more.
  ShowWindow(window_->GetHandle(), SW_HIDE);
  window_->Close();
  window_.reset();
  if (placeSite_) placeSite_->OnInPlaceDeactivate();
  placeSite_.reset();
  return S_OK;
}

// Of a control inside a scrolled part of the page, only what the clip leaves shows.
HRESULT Control::SetObjectRects(LPCRECT area, LPCRECT clip) {
  if (!window_ || !area) return S_OK;
  window_->Move(*area);
  RECT shown{};
  if (clip && IntersectRect(&shown, area, clip) && !EqualRect(&shown, area)) {
    OffsetRect(&shown, -area->left, -area->top);
    SetWindowRgn(window_->GetHandle(), CreateRectRgnIndirect(&shown), TRUE);  // the window owns it
  } else {
    SetWindowRgn(window_->GetHandle(), nullptr, TRUE);
  }
  return S_OK;
}

// For a container that takes a picture of the control: the last frame that the window showed.
HRESULT Control::Draw(DWORD aspect, LONG, void*, DVTARGETDEVICE*, HDC, HDC target, LPCRECTL bounds, LPCRECTL,
                      BOOL(STDMETHODCALLTYPE*)(ULONG_PTR), ULONG_PTR) {
  if (aspect != DVASPECT_CONTENT || !target || !bounds) return E_INVALIDARG;
  if (!window_ || !window_->MakeCurrent()) return OLE_E_BLANK;
  const Platform::WindowSize size = window_->GetSize();
  const int width = size.DeviceWidth();
  const int height = size.DeviceHeight();
  std::vector<unsigned char> pixels(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
  // The window's pixel format keeps the frame in the back buffer once it is shown, where GL can read it.
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glReadBuffer(GL_BACK);
  glReadPixels(0, 0, width, height, GL_BGRA, GL_UNSIGNED_BYTE, pixels.data());
  BITMAPINFO picture{};
  picture.bmiHeader = {
      sizeof(BITMAPINFOHEADER), width, height, 1, 32, BI_RGB};  // rows from the bottom, as GL's
  StretchDIBits(target, bounds->left, bounds->top, bounds->right - bounds->left, bounds->bottom - bounds->top,
                0, 0, width, height, pixels.data(), &picture, DIB_RGB_COLORS, SRCCOPY);
  return S_OK;
}

HRESULT Control::GetExtent(DWORD aspect, LONG, DVTARGETDEVICE*, LPSIZEL size) {
  return GetExtent(aspect, size);
}

HRESULT Control::GetSizeMax(ULARGE_INTEGER* size) {
  if (!size) return E_POINTER;
  size->QuadPart = 0;
  return S_OK;
}

}  // namespace FB::ActiveX
