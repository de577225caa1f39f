// The control inside Wine's ATL container, as a browser would hold it: it is made by its name, activated in a
// window, clicked, flown, steered by wheel, drag and keys, and asked for a picture of what it drew.

#include <objsafe.h>
#include <ocidl.h>
#include <windows.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <initializer_list>
#include <vector>

#include "tests/windows/atl_container.h"
#include "tests/windows/message_pump.h"
#include "tests/windows/stack_object.h"

namespace {

// A script function as COM sees it: it counts its calls and keeps how many values the last one brought.
class Listener : public StackDispatch {
 public:
  int calls = 0;
  UINT values = 0;

  HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override {
    return E_NOTIMPL;
  }
  HRESULT STDMETHODCALLTYPE Invoke(DISPID id, REFIID, LCID, WORD, DISPPARAMS* parameters, VARIANT*,
                                   EXCEPINFO*, UINT*) override {
    if (id != DISPID_VALUE) return DISP_E_MEMBERNOTFOUND;
    ++calls;
    values = parameters ? parameters->cArgs : 0;
    return S_OK;
  }
};

// A container's sink of the control's events: it knows one event by name and counts its calls.
class Sink : public StackDispatch {
 public:
  int calls = 0;

  HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR* names, UINT, LCID, DISPID* ids) override {
    if (lstrcmpW(names[0], L"onFireSceneMouseDbClick") != 0) return DISP_E_UNKNOWNNAME;
    ids[0] = kDoubleClick;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE Invoke(DISPID id, REFIID, LCID, WORD, DISPPARAMS* parameters, VARIANT*,
                                   EXCEPINFO*, UINT*) override {
    if (id != kDoubleClick) return DISP_E_MEMBERNOTFOUND;
    calls += parameters && parameters->cArgs == 4;
    return S_OK;
  }

 private:
  static constexpr DISPID kDoubleClick = 7;
};

// The names and help strings that the type library gives the control's class and itself.
void DescribeClass(IProvideClassInfo& description) {
  ITypeInfo* type = nullptr;
  ITypeLib* library = nullptr;
  UINT index = 0;
  BSTR names[4] = {};
  if (SUCCEEDED(description.GetClassInfo(&type))) {
    type->GetDocumentation(MEMBERID_NIL, &names[0], &names[1], nullptr, nullptr);
    if (SUCCEEDED(type->GetContainingTypeLib(&library, &index))) {
      library->GetDocumentation(-1, &names[2], &names[3], nullptr, nullptr);
      library->Release();
    }
    type->Release();
  }
  std::printf("class %ls: %ls\nlibrary %ls: %ls\n", names[0], names[1], names[2], names[3]);
  for (BSTR name : names) SysFreeString(name);
}

// The control's event interface, as its class description names it, and the sink connected to it.
DWORD Connect(IUnknown& control, Sink& sink) {
  IProvideClassInfo2* description = nullptr;
  IConnectionPointContainer* points = nullptr;
  IConnectionPoint* point = nullptr;
  GUID source = GUID_NULL;
  DWORD cookie = 0;
  if (SUCCEEDED(control.QueryInterface(IID_IProvideClassInfo2, reinterpret_cast<void**>(&description)))) {
    description->GetGUID(GUIDKIND_DEFAULT_SOURCE_DISP_IID, &source);
    DescribeClass(*description);
  }
  if (SUCCEEDED(control.QueryInterface(IID_IConnectionPointContainer, reinterpret_cast<void**>(&points))) &&
      SUCCEEDED(points->FindConnectionPoint(source, &point)))
    point->Advise(&sink, &cookie);
  wchar_t spelled[40] = L"";
  StringFromGUID2(source, spelled, 40);
  std::printf("source %ls\nconnected %s\n", spelled, cookie ? "yes" : "no");
  if (point) point->Release();
  if (points) points->Release();
  if (description) description->Release();
  return cookie;
}

// Whether a page's scripts and parameters may reach the control, as a browser asks before it lets them.
void AskSafety(IUnknown& control) {
  IObjectSafety* safety = nullptr;
  DWORD supported = 0;
  DWORD enabled = 0;
  if (SUCCEEDED(control.QueryInterface(IID_IObjectSafety, reinterpret_cast<void**>(&safety)))) {
    safety->SetInterfaceSafetyOptions(IID_IDispatch, INTERFACESAFE_FOR_UNTRUSTED_CALLER,
                                      INTERFACESAFE_FOR_UNTRUSTED_CALLER);
    safety->GetInterfaceSafetyOptions(IID_IDispatch, &supported, &enabled);
    safety->Release();
  }
  std::printf("safe for scripts %s\n", enabled & INTERFACESAFE_FOR_UNTRUSTED_CALLER ? "yes" : "no");
}

// Calls the object's method by name with the arguments, given first to last, and answers its result.
VARIANT CallMethod(IDispatch& object, const wchar_t* name, std::initializer_list<VARIANT> arguments,
                   HRESULT* outcome = nullptr) {
  VARIANT result{};
  DISPID id = 0;
  auto* spelled = const_cast<LPOLESTR>(name);
  HRESULT done = object.GetIDsOfNames(IID_NULL, &spelled, 1, 0, &id);
  std::vector<VARIANT> reversed(arguments.begin(), arguments.end());
  std::reverse(reversed.begin(), reversed.end());
  DISPPARAMS parameters{reversed.data(), nullptr, static_cast<UINT>(reversed.size()), 0};
  if (SUCCEEDED(done))
    done = object.Invoke(id, IID_NULL, 0, DISPATCH_METHOD, &parameters, &result, nullptr, nullptr);
  if (outcome) *outcome = done;
  return result;
}

// The same for a call whose result does not matter.
void Call(IDispatch& object, const wchar_t* name, std::initializer_list<VARIANT> arguments,
          HRESULT* outcome = nullptr) {
  VARIANT result = CallMethod(object, name, arguments, outcome);
  VariantClear(&result);
}

VARIANT Number(double value) {
  VARIANT number{};
  V_VT(&number) = VT_R8;
  V_R8(&number) = value;
  return number;
}

// The value of a property, read by name.
VARIANT GetProperty(IDispatch& object, const wchar_t* name) {
  VARIANT value{};
  DISPID id = 0;
  auto* spelled = const_cast<LPOLESTR>(name);
  DISPPARAMS none{};
  if (SUCCEEDED(object.GetIDsOfNames(IID_NULL, &spelled, 1, 0, &id)))
    object.Invoke(id, IID_NULL, 0, DISPATCH_PROPERTYGET, &none, &value, nullptr, nullptr);
  return value;
}

// The interfaces that the type library names for the control and for every other script object.
void AskInterfaces(IUnknown& control, IDispatch& root) {
  constexpr IID kControl = {0xC586693F, 0xED61, 0x4BD1, {0x8C, 0xE2, 0x0D, 0x92, 0x16, 0xAC, 0x36, 0x0E}};
  constexpr IID kScriptObject = {
      0x601B6F80, 0x9926, 0x40B0, {0x88, 0x5D, 0xDD, 0xCE, 0x65, 0xF1, 0x2C, 0xD1}};
  const auto answers = [](IUnknown& object, const IID& id) {
    IUnknown* found = nullptr;
    if (FAILED(object.QueryInterface(id, reinterpret_cast<void**>(&found)))) return "no";
    found->Release();
    return "yes";
  };
  VARIANT point = CallMethod(root, L"CreatePoint3d", {});
  std::printf("interfaces %s %s\n", answers(control, kControl),
              V_VT(&point) == VT_DISPATCH ? answers(*V_DISPATCH(&point), kScriptObject) : "none");
  VariantClear(&point);
}

// The file's bytes, as a script of the page would hand them over: a safe array.
SAFEARRAY* ArrayOfFile(const wchar_t* path) {
  FILE* file = _wfopen(path, L"rb");
  if (!file) return nullptr;
  std::vector<unsigned char> bytes;
  for (int c = 0; (c = std::fgetc(file)) != EOF;) bytes.push_back(static_cast<unsigned char>(c));
  std::fclose(file);
  SAFEARRAY* array = SafeArrayCreateVector(VT_UI1, 0, static_cast<ULONG>(bytes.size()));
  void* data = nullptr;
  SafeArrayAccessData(array, &data);
  std::copy(bytes.begin(), bytes.end(), static_cast<unsigned char*>(data));
  SafeArrayUnaccessData(array);
  return array;
}

// A compressed feature buffer that the test left beside the library unpacks into features.
void Unpack(IDispatch& root) {
  SAFEARRAY* array = ArrayOfFile(L"C:\\orvane\\buffer.bin");
  if (!array) return;
  VARIANT globe = GetProperty(root, L"Globe");
  VARIANT buffer{};
  V_VT(&buffer) = VT_ARRAY | VT_UI1;
  V_ARRAY(&buffer) = array;
  DISPID id = 0;
  auto* name = const_cast<LPOLESTR>(L"UncompressBufferToFeatures");
  VARIANT features{};
  DISPPARAMS parameters{&buffer, nullptr, 1, 0};
  if (V_VT(&globe) == VT_DISPATCH) {
    V_DISPATCH(&globe)->GetIDsOfNames(IID_NULL, &name, 1, 0, &id);
    V_DISPATCH(&globe)->Invoke(id, IID_NULL, 0, DISPATCH_METHOD, &parameters, &features, nullptr, nullptr);
  }
  VARIANT count = V_VT(&features) == VT_DISPATCH ? GetProperty(*V_DISPATCH(&features), L"Count") : VARIANT{};
  VariantChangeType(&count, &count, 0, VT_I4);
  std::printf("unpacked %ld\n", V_VT(&count) == VT_I4 ? static_cast<long>(V_I4(&count)) : -1L);
  VariantClear(&features);
  VariantClear(&buffer);
  VariantClear(&globe);
}

// The camera's longitude, by its state.
double LongitudeOf(IDispatch& globe) {
  VARIANT state = GetProperty(globe, L"CameraState");
  VARIANT longitude =
      V_VT(&state) == VT_DISPATCH ? GetProperty(*V_DISPATCH(&state), L"Longitude") : VARIANT{};
  VariantChangeType(&longitude, &longitude, 0, VT_R8);
  VariantClear(&state);
  return V_VT(&longitude) == VT_R8 ? V_R8(&longitude) : 0;
}

// Only the control's timers move the camera on a flight, and draw it on the way.
void Fly(IDispatch& root) {
  VARIANT globe = GetProperty(root, L"Globe");
  VARIANT rome = CallMethod(root, L"CreatePoint3d", {});
  if (V_VT(&globe) == VT_DISPATCH && V_VT(&rome) == VT_DISPATCH) {
    Call(*V_DISPATCH(&rome), L"SetValue", {Number(12.5), Number(41.9), Number(0)});
    const double before = LongitudeOf(*V_DISPATCH(&globe));
    Call(*V_DISPATCH(&globe), L"FlyToPosition1", {rome, Number(0), Number(0), Number(45), Number(2'000'000)});
    // A flight takes about three seconds; a slow machine may need longer.
    for (int wait = 0; wait < 50 && std::abs(LongitudeOf(*V_DISPATCH(&globe)) - 12.5) > 0.01; ++wait)
      PumpFor(200);
    std::printf("flew from %.0f to %.0f\n", before, LongitudeOf(*V_DISPATCH(&globe)));
  }
  VariantClear(&rome);
  VariantClear(&globe);
}

// The camera's state as the one number of it that a person's input should change.
double CameraValue(IDispatch& root, const wchar_t* name) {
  VARIANT globe = GetProperty(root, L"Globe");
  VARIANT state = V_VT(&globe) == VT_DISPATCH ? GetProperty(*V_DISPATCH(&globe), L"CameraState") : VARIANT{};
  VARIANT value = V_VT(&state) == VT_DISPATCH ? GetProperty(*V_DISPATCH(&state), name) : VARIANT{};
  VariantChangeType(&value, &value, 0, VT_R8);
  VariantClear(&state);
  VariantClear(&globe);
  return V_VT(&value) == VT_R8 ? V_R8(&value) : 0;
}

// What the wheel, a drag and a held arrow key do to the camera, as the messages of the window bring them.
void Steer(IDispatch& root, HWND window) {
  const double distance = CameraValue(root, L"Distance");
  POINT middle{160, 120};
  ClientToScreen(window, &middle);  // the wheel tells the screen's position
  PostMessageW(window, WM_MOUSEWHEEL, MAKEWPARAM(0, 3 * WHEEL_DELTA), MAKELPARAM(middle.x, middle.y));
  PumpFor(1500);
  std::printf("wheel %s\n", CameraValue(root, L"Distance") < distance * 0.95 ? "nearer" : "not nearer");

  const double longitude = CameraValue(root, L"Longitude");
  PostMessageW(window, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(160, 120));
  for (int x = 170; x <= 260; x += 10) PostMessageW(window, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(x, 120));
  PostMessageW(window, WM_LBUTTONUP, 0, MAKELPARAM(260, 120));
  PumpFor(1500);
  const double dragged = CameraValue(root, L"Longitude");
  std::printf("drag %s\n", dragged < longitude - 0.1 ? "west" : dragged > longitude + 0.1 ? "east" : "still");

  const double latitude = CameraValue(root, L"Latitude");
  PostMessageW(window, WM_KEYDOWN, VK_UP, 0);
  PumpFor(800);
  PostMessageW(window, WM_KEYUP, VK_UP, 0);
  PumpFor(800);
  std::printf("up key %s\n", CameraValue(root, L"Latitude") > latitude + 0.01 ? "north" : "not north");
}

// A container that takes keys for itself first offers them to the active control, which keeps the arrows.
// The drag's click has made the control the active one.
void OfferKeys(IUnknown& control, IDispatch& root, HWND window) {
  IOleInPlaceActiveObject* active = nullptr;
  if (FAILED(control.QueryInterface(IID_IOleInPlaceActiveObject, reinterpret_cast<void**>(&active)))) return;
  const double latitude = CameraValue(root, L"Latitude");
  MSG down{window, WM_KEYDOWN, VK_UP, 0};
  const HRESULT taken = active->TranslateAccelerator(&down);
  PumpFor(800);
  MSG up{window, WM_KEYUP, VK_UP, 0};
  active->TranslateAccelerator(&up);
  PumpFor(800);
  std::printf("offered key %s %s\n", taken == S_OK ? "taken" : "left",
              CameraValue(root, L"Latitude") > latitude + 0.01 ? "north" : "not north");
  active->Release();
}

// Keeps the picture as a PPM file, to be looked at.
void WritePicture(const char* path, const unsigned char* pixels, int width, int height) {
  FILE* file = std::fopen(path, "wb");
  if (!file) return;
  std::fprintf(file, "P6\n%d %d\n255\n", width, height);
  for (size_t i = 0; i < static_cast<size_t>(width) * height * 4; i += 4) {
    const unsigned char rgb[] = {pixels[i + 2], pixels[i + 1], pixels[i]};
    std::fwrite(rgb, 1, 3, file);
  }
  std::fclose(file);
}

// The share of the picture's pixels that are not the black of space, and its middle one.
void DescribePicture(IUnknown& control, int width, int height, const char* keptAs) {
  IViewObject* view = nullptr;
  if (FAILED(control.QueryInterface(IID_IViewObject, reinterpret_cast<void**>(&view)))) return;
  BITMAPINFO format{};
  format.bmiHeader = {sizeof(BITMAPINFOHEADER), width, -height, 1, 32, BI_RGB};
  void* bits = nullptr;
  const HDC device = CreateCompatibleDC(nullptr);
  const HBITMAP bitmap = CreateDIBSection(device, &format, DIB_RGB_COLORS, &bits, nullptr, 0);
  SelectObject(device, bitmap);
  const RECTL bounds{0, 0, width, height};
  const HRESULT drawn =
      view->Draw(DVASPECT_CONTENT, -1, nullptr, nullptr, nullptr, device, &bounds, nullptr, nullptr, 0);
  const auto* pixels = static_cast<const unsigned char*>(bits);
  int lit = 0;
  for (size_t i = 0; i < static_cast<size_t>(width) * height * 4; i += 4)
    lit += pixels[i] + pixels[i + 1] + pixels[i + 2] > 60;
  const unsigned char* middle = pixels + (static_cast<size_t>(height / 2) * width + width / 2) * 4;
  if (keptAs) WritePicture(keptAs, pixels, width, height);
  std::printf("drawn %s\nlit %d%%\nmiddle %d %d %d\n", SUCCEEDED(drawn) ? "yes" : "no",
              lit * 100 / (width * height), middle[2], middle[1], middle[0]);
  DeleteDC(device);
  DeleteObject(bitmap);
  view->Release();
}

// Hidden, the control takes its window from the container's sight, and stops drawing in it.
// A container that scrolls the control partly out of its view clips it, and later shows it whole again.
void Clip(IUnknown& control, HWND window) {
  IOleInPlaceObject* placed = nullptr;
  if (FAILED(control.QueryInterface(IID_IOleInPlaceObject, reinterpret_cast<void**>(&placed)))) return;
  RECT window_area{};
  GetWindowRect(window, &window_area);
  MapWindowPoints(nullptr, GetParent(window), reinterpret_cast<POINT*>(&window_area), 2);
  RECT clip = window_area;
  clip.top += 100;
  placed->SetObjectRects(&window_area, &clip);
  RECT shown{};
  const bool clipped = GetWindowRgnBox(window, &shown) == SIMPLEREGION;
  placed->SetObjectRects(&window_area, &window_area);
  RECT whole{};
  const bool unclipped = GetWindowRgnBox(window, &whole) == ERROR;
  std::printf("clipped %s %ld %ld %ld %ld, then %s\n", clipped ? "to" : "not", shown.left, shown.top,
              shown.right, shown.bottom, unclipped ? "whole" : "still clipped");
  placed->Release();
}

void Deactivate(IUnknown& control, HWND window) {
  IOleObject* object = nullptr;
  if (SUCCEEDED(control.QueryInterface(IID_IOleObject, reinterpret_cast<void**>(&object)))) {
    object->DoVerb(OLEIVERB_HIDE, nullptr, nullptr, 0, nullptr, nullptr);
    object->Release();
  }
  PumpFor(200);
  std::printf("window after hiding %s\n", IsWindowVisible(window) ? "shown" : "hidden");
}

}  // namespace

int main(int count, char** arguments) {
  CoInitialize(nullptr);
  const Contained contained = PlaceInContainer(L"kelmar.OrvanePlugin");
  if (!contained.hasContainer) return std::puts("no ATL"), 1;
  const HWND frame = contained.frame;
  IUnknown* container = contained.container;
  IUnknown* control = contained.control;
  std::printf("made %s\n", SUCCEEDED(contained.made) && control ? "yes" : "no");
  if (!control) return 1;
  PumpFor(3000);

  // A double click on the globe reaches a listener of the page's, with the button, the keys and the place.
  IDispatch* script = nullptr;
  IOleWindow* placed = nullptr;
  control->QueryInterface(IID_IDispatch, reinterpret_cast<void**>(&script));
  control->QueryInterface(IID_IOleWindow, reinterpret_cast<void**>(&placed));
  HWND window = nullptr;
  if (placed) placed->GetWindow(&window);
  Listener listener;
  Sink sink;
  Connect(*control, sink);
  AskSafety(*control);
  if (script) AskInterfaces(*control, *script);
  VARIANT event{};
  V_VT(&event) = VT_BSTR;
  V_BSTR(&event) = SysAllocString(L"onFireSceneMouseDbClick");
  VARIANT function{};
  V_VT(&function) = VT_DISPATCH;
  V_DISPATCH(&function) = &listener;
  HRESULT added = E_FAIL;
  if (script) Call(*script, L"attachEvent", {event, function}, &added);
  PostMessageW(window, WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(160, 120));
  PostMessageW(window, WM_LBUTTONUP, 0, MAKELPARAM(160, 120));
  for (int wait = 0; wait < 50 && listener.calls == 0; ++wait) PumpFor(100);  // however slow the machine
  std::printf("listened %s\nheard %d with %u values\nsink heard %d\n", SUCCEEDED(added) ? "yes" : "no",
              listener.calls, listener.values, sink.calls);
  SysFreeString(V_BSTR(&event));
  if (script) Unpack(*script);
  if (script) Fly(*script);
  if (script) Steer(*script, window);
  if (script) OfferKeys(*control, *script, window);
  if (placed) placed->Release();
  if (script) script->Release();

  RECT client{};
  GetClientRect(frame, &client);
  DescribePicture(*control, client.right, client.bottom, count > 1 ? arguments[1] : nullptr);
  Clip(*control, window);
  Deactivate(*control, window);
  control->Release();
  if (container) container->Release();
  DestroyWindow(frame);
  // As a browser does once a page has gone: the library, with nothing of it left in use, is let go.
  CoFreeUnusedLibrariesEx(0, 0);
  std::printf("unloaded %s\n", GetModuleHandleW(L"npOrvanePlugin.dll") ? "no" : "yes");
  CoUninitialize();
  std::puts("done");
}
