// What a host's window needs of the system, under Wine: a child window whose OpenGL 3.3 context draws and
// reads back, and a timer that arrives as a message.

#include <cstdio>

#include "platform/gl.h"
#include "platform/windows/child_window.h"

int main() {
  const HWND parent = CreateWindowExW(0, L"STATIC", L"", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 240, 180,
                                      nullptr, nullptr, nullptr, nullptr);
  unsigned timedOut = 0;
  Platform::ChildWindow window(parent, {0, 0, 160, 120}, [&](UINT message, WPARAM word, LPARAM) {
    if (message == WM_TIMER) timedOut = static_cast<unsigned>(word);
    return message == WM_TIMER;
  });
  if (!window.MakeCurrent()) return std::puts("no context"), 1;
  glClearColor(0, 1, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  unsigned char pixel[4] = {};
  glReadPixels(80, 60, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
  std::printf("pixel %d %d %d\n", pixel[0], pixel[1], pixel[2]);

  window.StartTimer(7, 10);
  MSG message;
  while (!timedOut && GetMessageW(&message, nullptr, 0, 0) > 0) DispatchMessageW(&message);
  std::printf("timer %u\n", timedOut);
  const Platform::WindowSize size = window.GetSize();
  std::printf("size %d %d\n", size.DeviceWidth(), size.DeviceHeight());
}
