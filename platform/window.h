#pragma once

#include <cmath>
#include <functional>
#include <memory>
#include <utility>

namespace Platform {

struct WindowSize {
  int width = 0;  // in CSS pixels
  int height = 0;
  double pixelRatio = 1;  // device pixels to one CSS pixel

  bool IsEmpty() const { return width <= 0 || height <= 0; }
  int DeviceWidth() const { return static_cast<int>(std::lround(width * pixelRatio)); }
  int DeviceHeight() const { return static_cast<int>(std::lround(height * pixelRatio)); }
  bool operator==(const WindowSize&) const = default;
};

// Cursor identifiers. Each platform shows the system cursor that fits best.
enum class Cursor {
  kArrow = 32512,
  kDraw = 201,
  kMeasure = 202,
  kMove = 203,
  kOpenHand = 204,
  kClosedHand = 205,
  kTurn = 206,
  kPointingHand = 207,
  kTrack = 208,
  kZoom = 209,
  kForbidden = 210,
  kRectangle = 211,
};

// Virtual-key codes, as Windows and browsers both number them.
enum class Key {
  kBackspace = 0x08,
  kEnter = 0x0D,
  kShift = 0x10,
  kControl = 0x11,
  kAlt = 0x12,
  kEscape = 0x1B,
  kLeft = 0x25,
  kUp = 0x26,
  kRight = 0x27,
  kDown = 0x28,
  kDelete = 0x2E,
};

// The piece of screen that a host gives to one plug-in, with its GL context, clock and timers.
class Window {
 public:
  virtual ~Window() = default;

  virtual WindowSize GetSize() const = 0;

  // Makes the window's GL context current, with a surface of the window's size. False means that there is no
  // context, and that every GL object made before is gone.
  virtual bool MakeCurrent() = 0;
  virtual void Present() {}

  // Seconds since some fixed moment.
  virtual double Now() const = 0;
  virtual void StartTimer(unsigned id, int milliseconds) = 0;

  virtual void SetCursor(Cursor cursor) = 0;
  virtual bool IsKeyDown(Key key) const = 0;

  // Only a system that reports hovering and leaving on request has anything to do for these two.
  virtual void SetMouseHoverTime(int /*milliseconds*/) {}
  virtual void TrackMouse(int /*hoverMilliseconds*/) {}

  // A host whose library never unloads closes the window, so that whoever draws in it can let go.
  void OnClose(std::function<void()> listener) { onClose_ = std::move(listener); }
  void Close() {
    if (const auto listener = std::exchange(onClose_, nullptr)) listener();
  }

 private:
  std::function<void()> onClose_;
};

using WindowHandle = std::shared_ptr<Window>;

}  // namespace Platform
