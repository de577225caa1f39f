#pragma once

// A control placed in a window of Wine's ATL container, as a page shows it.

#include <ole2.h>
#include <windows.h>

struct Contained {
  bool hasContainer = false;  // whether the system offers the container at all
  HRESULT made = E_FAIL;
  HWND frame = nullptr;
  IUnknown* container = nullptr;
  IUnknown* control = nullptr;
};

// The control of that name in a new window of the container's, shown.
inline Contained PlaceInContainer(const wchar_t* name) {
  using AxWinInit = BOOL(WINAPI*)();
  using AxCreateControl =
      HRESULT(WINAPI*)(LPCOLESTR, HWND, IStream*, IUnknown**, IUnknown**, REFIID, IUnknown*);
  Contained placed;
  const HMODULE atl = LoadLibraryW(L"atl.dll");
  const auto init = reinterpret_cast<AxWinInit>(reinterpret_cast<void*>(GetProcAddress(atl, "AtlAxWinInit")));
  const auto create =
      reinterpret_cast<AxCreateControl>(reinterpret_cast<void*>(GetProcAddress(atl, "AtlAxCreateControlEx")));
  if (!init || !create || !init()) return placed;
  placed.hasContainer = true;
  placed.frame = CreateWindowExW(0, L"STATIC", L"", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 336, 279, nullptr,
                                 nullptr, nullptr, nullptr);
  placed.made = create(name, placed.frame, nullptr, &placed.container, &placed.control, IID_NULL, nullptr);
  return placed;
}
