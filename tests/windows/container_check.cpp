// The control inside Wine's ATL container, as a browser would hold it: it is made by its name, activated in a
// window, and asked for a picture of what it drew.

#include <windows.h>

#include <cstdio>

using AxWinInit = BOOL(WINAPI*)();
using AxCreateControl = HRESULT(WINAPI*)(LPCOLESTR, HWND, IStream*, IUnknown**, IUnknown**, REFIID,
                                         IUnknown*);

namespace {

void PumpFor(DWORD milliseconds) {
  const DWORD end = GetTickCount() + milliseconds;
  MSG message;
  while (GetTickCount() < end) {
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
      TranslateMessage(&message);
      DispatchMessageW(&message);
    }
    Sleep(5);
  }
}

// Keeps the picture as a PPM file, to be looked at.
void WritePicture(const char* path, const unsigned char* pixels, int width, int height) {
  FILE* file = std::fopen(path, "wb");
  if (!file) return;
  std::fprintf(file, "P6\n%d %d\n255\n", width, height);
  for (int i = 0; i < width * height; ++i) {
    const unsigned char rgb[] = {pixels[i * 4 + 2], pixels[i * 4 + 1], pixels[i * 4]};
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
  for (int i = 0; i < width * height; ++i) lit += pixels[i * 4] + pixels[i * 4 + 1] + pixels[i * 4 + 2] > 60;
  const unsigned char* middle = pixels + ((height / 2) * width + width / 2) * 4;
  if (keptAs) WritePicture(keptAs, pixels, width, height);
  std::printf("drawn %s\nlit %d%%\nmiddle %d %d %d\n", SUCCEEDED(drawn) ? "yes" : "no",
              lit * 100 / (width * height), middle[2], middle[1], middle[0]);
  DeleteDC(device);
  DeleteObject(bitmap);
  view->Release();
}

}  // namespace

int main(int count, char** arguments) {
  CoInitialize(nullptr);
  const HMODULE atl = LoadLibraryW(L"atl.dll");
  const auto init = reinterpret_cast<AxWinInit>(reinterpret_cast<void*>(GetProcAddress(atl, "AtlAxWinInit")));
  const auto create =
      reinterpret_cast<AxCreateControl>(reinterpret_cast<void*>(GetProcAddress(atl, "AtlAxCreateControlEx")));
  if (!init || !create || !init()) return std::puts("no ATL"), 1;
  const HWND frame = CreateWindowExW(0, L"STATIC", L"", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 336, 279,
                                     nullptr, nullptr, nullptr, nullptr);
  IUnknown* container = nullptr;
  IUnknown* control = nullptr;
  const HRESULT made =
      create(L"kelmar.OrvanePlugin", frame, nullptr, &container, &control, IID_NULL, nullptr);
  std::printf("made %s\n", SUCCEEDED(made) && control ? "yes" : "no");
  if (!control) return 1;
  PumpFor(3000);
  RECT client{};
  GetClientRect(frame, &client);
  DescribePicture(*control, client.right, client.bottom, count > 1 ? arguments[1] : nullptr);
  control->Release();
  if (container) container->Release();
  DestroyWindow(frame);
  // As a browser does once a page has gone: the library, with nothing of it left in use, is let go.
  CoFreeUnusedLibrariesEx(0, 0);
  std::printf("unloaded %s\n", GetModuleHandleW(L"npOrvanePlugin.dll") ? "no" : "yes");
  CoUninitialize();
  std::puts("done");
}
