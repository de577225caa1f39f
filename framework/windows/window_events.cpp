#include "framework/windows/window_events.h"

#include <windowsx.h>

namespace FB::Windows {
namespace {

template <class Event>
Event ButtonEvent(MouseButtonEvent::Button button, WPARAM word, LPARAM data) {
  Event event;
  event.button = button;
  event.x = GET_X_LPARAM(data);
  event.y = GET_Y_LPARAM(data);
  event.modifiers = (word & MK_SHIFT ? MouseButtonEvent::kShift : 0u) |
                    (word & MK_CONTROL ? MouseButtonEvent::kControl : 0u) |
                    (GetKeyState(VK_MENU) < 0 ? MouseButtonEvent::kAlt : 0u);
  return event;
}

}  // namespace

std::optional<PluginEvent> EventOf(HWND window, UINT message, WPARAM word, LPARAM data) {
  using enum MouseButtonEvent::Button;
  switch (message) {
    case WM_LBUTTONDOWN:
      SetFocus(window);  // so that keys come here
      return ButtonEvent<MouseDownEvent>(kLeft, word, data);
    case WM_RBUTTONDOWN:
      return ButtonEvent<MouseDownEvent>(kRight, word, data);
    case WM_MBUTTONDOWN:
      return ButtonEvent<MouseDownEvent>(kMiddle, word, data);
    case WM_LBUTTONUP:
      return ButtonEvent<MouseUpEvent>(kLeft, word, data);
    case WM_RBUTTONUP:
      return ButtonEvent<MouseUpEvent>(kRight, word, data);
    case WM_MBUTTONUP:
      return ButtonEvent<MouseUpEvent>(kMiddle, word, data);
    case WM_LBUTTONDBLCLK:
      return ButtonEvent<MouseDoubleClickEvent>(kLeft, word, data);
    case WM_RBUTTONDBLCLK:
      return ButtonEvent<MouseDoubleClickEvent>(kRight, word, data);
    case WM_MBUTTONDBLCLK:
      return ButtonEvent<MouseDoubleClickEvent>(kMiddle, word, data);
    case WM_MOUSEMOVE:
      return MouseMoveEvent{GET_X_LPARAM(data), GET_Y_LPARAM(data)};
    case WM_MOUSEWHEEL: {
      POINT point{GET_X_LPARAM(data), GET_Y_LPARAM(data)};  // the wheel tells the screen's position
      ScreenToClient(window, &point);
      return MouseScrollEvent{point.x, point.y, 0, static_cast<double>(GET_WHEEL_DELTA_WPARAM(word))};
    }
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
      return KeyDownEvent{{static_cast<unsigned>(word)}};
    case WM_KEYUP:
    case WM_SYSKEYUP:
      return KeyUpEvent{{static_cast<unsigned>(word)}};
    case WM_TIMER:
      return TimerEvent{static_cast<unsigned>(word)};
    case WM_PAINT:
      return RefreshEvent{};
    default:
      return std::nullopt;
  }
}

}  // namespace FB::Windows
