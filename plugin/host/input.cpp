// How the plug-in forwards input to the engine window and the page, and answers the engine's cursor requests.

#include "engine/globe/globe_window.h"
#include "platform/saturate.h"
#include "plugin/host/orvane_plugin.h"
#include "plugin/host/page_events.h"

namespace {

using FB::MouseButtonEvent;
using Platform::Cursor;

constexpr int kTrackHoverMilliseconds = 100;

// For the cursor types from 1 on.
constexpr Cursor kCursors[] = {Cursor::kArrow, Cursor::kOpenHand, Cursor::kClosedHand, Cursor::kTurn,
                               Cursor::kMove,  Cursor::kMeasure,  Cursor::kMeasure,    Cursor::kMeasure,
                               Cursor::kTrack, Cursor::kTrack,    Cursor::kRectangle,  Cursor::kPointingHand,
                               Cursor::kZoom,  Cursor::kDraw,     Cursor::kForbidden};

unsigned ButtonFlag(const MouseButtonEvent& event) {
  if (event.button == MouseButtonEvent::kLeft) return KyC::kMouseLeft;
  if (event.button == MouseButtonEvent::kRight) return KyC::kMouseRight;
  return event.button == MouseButtonEvent::kMiddle ? KyC::kMouseMiddle : 0u;
}

// Shift and control count only when held alone.
unsigned FlagWord(const MouseButtonEvent& event) {
  if (event.modifiers == MouseButtonEvent::kShift) return ButtonFlag(event) | KyC::kMouseShift;
  if (event.modifiers == MouseButtonEvent::kControl) return ButtonFlag(event) | KyC::kMouseControl;
  return ButtonFlag(event);
}

// Pages count left 1, right 2 and middle 4; and shift 1, control 2.
std::int16_t PageButtons(unsigned flags) {
  return static_cast<std::int16_t>((flags & (KyC::kMouseLeft | KyC::kMouseRight)) |
                                   (flags & KyC::kMouseMiddle ? 4 : 0));
}

std::int16_t PageModifier(unsigned flags) {
  return flags & KyC::kMouseShift ? 1 : flags & KyC::kMouseControl ? 2 : 0;
}

unsigned KeyModifiers(const Platform::Window& window) {
  const auto held = [&](Platform::Key key, unsigned bit) { return window.IsKeyDown(key) ? bit : 0; };
  return held(Platform::Key::kControl, MouseButtonEvent::kControl) |
         held(Platform::Key::kShift, MouseButtonEvent::kShift) |
         held(Platform::Key::kAlt, MouseButtonEvent::kAlt);
}

}  // namespace

void OrvanePlugin::OnMouseDown(const FB::MouseDownEvent& event) {
  buttonsDown_ |= ButtonFlag(event);
  if (!engineWindow_) return;
  const unsigned flags = FlagWord(event);
  if (flags & KyC::kMouseLeft) engineWindow_->OnLButtonDown(flags, {event.x, event.y});
  if (flags & KyC::kMouseRight) engineWindow_->OnRButtonDown(flags, {event.x, event.y});
  if (flags & KyC::kMouseMiddle) engineWindow_->OnMButtonDown(flags, {event.x, event.y});
}

void OrvanePlugin::OnMouseUp(const FB::MouseUpEvent& event) {
  buttonsDown_ = 0;
  if (!engineWindow_) return;
  const unsigned flags = FlagWord(event);
  if (flags & KyC::kMouseLeft) engineWindow_->OnLButtonUp(flags, {event.x, event.y});
  if (flags & KyC::kMouseRight) engineWindow_->OnRButtonUp(flags, {event.x, event.y});
  if (flags & KyC::kMouseMiddle) engineWindow_->OnMButtonUp(flags, {event.x, event.y});
}

void OrvanePlugin::OnMouseDoubleClick(const FB::MouseDoubleClickEvent& event) {
  buttonsDown_ |= ButtonFlag(event);
  const unsigned flags = FlagWord(event);
  if (engineWindow_) engineWindow_->OnLButtonDblClk(flags, {event.x, event.y});
  Fire(PageEvents::kSceneMouseDbClick, PageButtons(flags), PageModifier(flags), event.x, event.y);
}

void OrvanePlugin::OnMouseMove(const FB::MouseMoveEvent& event, Platform::Window& window) {
  if (engineWindow_) {
    engineWindow_->SetLButtonDown(buttonsDown_ & KyC::kMouseLeft);
    engineWindow_->SetRButtonDown(buttonsDown_ & KyC::kMouseRight);
    engineWindow_->SetMButtonDown(buttonsDown_ & KyC::kMouseMiddle);
    engineWindow_->OnMouseMove(KyC::kMouseLeft, {event.x, event.y});
  }
  window.TrackMouse(kTrackHoverMilliseconds);
  Fire(PageEvents::kSceneMouseMove, PageButtons(engineWindow_ ? buttonsDown_ : 0), PageModifier(0), event.x,
       event.y);
}

void OrvanePlugin::OnMouseScroll(const FB::MouseScrollEvent& event) {
  const auto delta = static_cast<std::int16_t>(Platform::Saturate<int>(event.dy - event.dx));
  if (engineWindow_) engineWindow_->OnMouseWheel(KyC::kMouseLeft, delta, {event.x, event.y});
  Fire(PageEvents::kSceneMouseWheel, PageButtons(KyC::kMouseLeft), PageModifier(0), delta, event.x, event.y);
}

void OrvanePlugin::OnMouseExited() {
  if (engineWindow_) engineWindow_->OnMouseLeave();
}

void OrvanePlugin::OnKeyDown(const FB::KeyDownEvent& event, const Platform::Window& window) {
  if (engineWindow_) engineWindow_->OnKeyDown(event.virtualKey, 1, KeyModifiers(window));
}

void OrvanePlugin::OnKeyUp(const FB::KeyUpEvent& event, const Platform::Window& window) {
  if (engineWindow_) engineWindow_->OnKeyUp(event.virtualKey, 1, KeyModifiers(window));
}

void OrvanePlugin::OnLoadCursor(int cursorType) {
  if (cursorType >= 1 && cursorType <= static_cast<int>(std::size(kCursors)))
    window_->SetCursor(kCursors[cursorType - 1]);
}
