/*
 * Turns the mouse, key, timer and paint messages of a plug-in's window into plug-in events, with
 * positions divided by the pixel ratio. EventOf picks the event by message. Button messages also
 * change the window's state on the way: a press takes focus and capture, and the last release
 * gives the capture back, so each message should pass through once.
 */
#include "framework/windows/window_events.h"

#include <windowsx.h>

namespace FB::Windows {
namespace {

// A message's pixel, in the CSS pixels of the window's size.
int Scaled(int devicePixels, double pixelRatio) { return static_cast<int>(devicePixels / pixelRatio); }

template <class Event>
Event ButtonEvent(MouseButtonEvent::Button button, WPARAM word, LPARAM data, double pixelRatio) {
  Event event;
  event.button = button;
  // The macro keeps the sign, which matters during a drag, when the mouse may be left of or above
  // the window. Scaled cuts toward zero: pixel 301 at a ratio of 1.5 gives 200.
  event.x = Scaled(GET_X_LPARAM(data), pixelRatio);
  event.y = Scaled(GET_Y_LPARAM(data), pixelRatio);
  // The message's word has flags for Shift and Control but none for Alt, so Alt is asked of the
  // keyboard state.
  event.modifiers = (word & MK_SHIFT ? MouseButtonEvent::kShift : 0u) |
                    (word & MK_CONTROL ? MouseButtonEvent::kControl : 0u) |
                    (GetKeyState(VK_MENU) < 0 ? MouseButtonEvent::kAlt : 0u);
  return event;
}

// A pressed button takes the keys and the mouse, so that a drag ends here wherever the mouse is let go.
template <class Event>
Event Pressed(HWND window, MouseButtonEvent::Button button, WPARAM word, LPARAM data, double pixelRatio) {
  SetFocus(window);
  SetCapture(window);
  return ButtonEvent<Event>(button, word, data, pixelRatio);
}

MouseUpEvent Released(MouseButtonEvent::Button button, WPARAM word, LPARAM data, double pixelRatio) {
  // The word tells which buttons are still down after this release. With left and right both held,
  // letting go of one keeps the capture for the other.
  if (!(word & (MK_LBUTTON | MK_RBUTTON | MK_MBUTTON))) ReleaseCapture();
  return ButtonEvent<MouseUpEvent>(button, word, data, pixelRatio);
}

}  // namespace

std::optional<PluginEvent> EventOf(HWND window, UINT message, WPARAM word, LPARAM data, double pixelRatio) {
  using enum MouseButtonEvent::Button;
  switch (message) {
    case WM_LBUTTONDOWN:
      return Pressed<MouseDownEvent>(window, kLeft, word, data, pixelRatio);
    case WM_RBUTTONDOWN:
      return Pressed<MouseDownEvent>(window, kRight, word, data, pixelRatio);
    case WM_MBUTTONDOWN:
      return Pressed<MouseDownEvent>(window, kMiddle, word, data, pixelRatio);
    case WM_LBUTTONUP:
      return Released(kLeft, word, data, pixelRatio);
    case WM_RBUTTONUP:
      return Released(kRight, word, data, pixelRatio);
    case WM_MBUTTONUP:
      return Released(kMiddle, word, data, pixelRatio);
    // Windows sends this in place of the second button-down message, so it must take focus and
    // capture just as a press does.
    case WM_LBUTTONDBLCLK:
      return Pressed<MouseDoubleClickEvent>(window, kLeft, word, data, pixelRatio);
    case WM_RBUTTONDBLCLK:
      return Pressed<MouseDoubleClickEvent>(window, kRight, word, data, pixelRatio);
    case WM_MBUTTONDBLCLK:
      return Pressed<MouseDoubleClickEvent>(window, kMiddle, word, data, pixelRatio);
    case WM_MOUSEMOVE:
      return MouseMoveEvent{Scaled(GET_X_LPARAM(data), pixelRatio), Scaled(GET_Y_LPARAM(data), pixelRatio)};
    case WM_MOUSEWHEEL: {
      POINT point{GET_X_LPARAM(data), GET_Y_LPARAM(data)};  // the wheel tells the screen's position
      // Must come before scaling, since the window's origin is also in device pixels.
      ScreenToClient(window, &point);
      // The delta goes on unscaled: one notch of a common wheel is 120, and negative when turned
      // toward the user.
      return MouseScrollEvent{Scaled(point.x, pixelRatio), Scaled(point.y, pixelRatio), 0,
                              static_cast<double>(GET_WHEEL_DELTA_WPARAM(word))};
    }
    // The SYS variants come for keys pressed while Alt is held, and for F10.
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
