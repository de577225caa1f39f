#pragma once

#include <variant>

namespace FB {

// Positions are pixels from the window's top left corner.
struct MouseButtonEvent {
  enum Button { kLeft = 0, kRight = 1, kMiddle = 2, kOther };
  enum Modifier : unsigned { kShift = 1, kControl = 2, kAlt = 4 };

  Button button = kLeft;
  int x = 0;
  int y = 0;
  unsigned modifiers = 0;
};
struct MouseDownEvent : MouseButtonEvent {};
struct MouseUpEvent : MouseButtonEvent {};
// Comes in place of the second press, and is followed by its release.
struct MouseDoubleClickEvent : MouseButtonEvent {};

struct MouseMoveEvent {
  int x = 0;
  int y = 0;
};

// One notch away from the person is a vertical delta of 120.
struct MouseScrollEvent {
  int x = 0;
  int y = 0;
  double dx = 0;
  double dy = 0;
};

struct MouseExitedEvent {};

struct KeyEvent {
  unsigned virtualKey = 0;
};
struct KeyDownEvent : KeyEvent {};
struct KeyUpEvent : KeyEvent {};

struct TimerEvent {
  unsigned id = 0;
};

struct AttachedEvent {};
struct DetachedEvent {};
struct ResizedEvent {};
struct RefreshEvent {};

using PluginEvent = std::variant<MouseDownEvent, MouseUpEvent, MouseDoubleClickEvent, MouseMoveEvent,
                                 MouseScrollEvent, MouseExitedEvent, KeyDownEvent, KeyUpEvent, TimerEvent,
                                 AttachedEvent, DetachedEvent, ResizedEvent, RefreshEvent>;

}  // namespace FB
