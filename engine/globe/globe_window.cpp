#include "engine/globe/globe_window.h"

namespace KyC {
namespace {

using Drag = KyRoaming::Drag;

constexpr KyPoint3d kFirstSight{15, 25, 0};

}  // namespace

void KyGlobe3DWindow::AddViewport(double left, double top, double width, double height,
                                  KyViewport::DimensionType type) {
  Ky3DWindow::AddViewport({left, top, left + width, top + height}, type);
  KyCameraState state = GetCamera().GetFullExtent();
  state.SetTarget(kFirstSight, AltitudeMode::kOnGround);
  GetCamera().StartAt(state);
}

void KyGlobe3DWindow::OnLButtonDown(unsigned, const KyPoint2i& pixel) {
  if (!scene_.GetHudControlList()->OnMouseDown(*scene_.GetRenderArgs(), pixel)) BeginDrag(Drag::kPan, pixel);
}

void KyGlobe3DWindow::OnLButtonUp(unsigned, const KyPoint2i& pixel) {
  scene_.GetHudControlList()->OnMouseUp(*scene_.GetRenderArgs(), pixel);
  roaming_.EndDrag();
  Point(pixel);
}

void KyGlobe3DWindow::OnLButtonDblClk(unsigned flags, const KyPoint2i& pixel) {
  if (flags & kMouseLeft) {
    OnLButtonDown(flags, pixel);
    scene_.GetHudControlList()->OnMouseDoubleClick(*scene_.GetRenderArgs());
  }
  if (flags & (kMouseRight | kMouseMiddle)) OnRButtonDown(flags, pixel);
}

void KyGlobe3DWindow::OnMouseMove(unsigned, const KyPoint2i& pixel) {
  const Buttons& held = GetButtons();
  if (!(held.left || held.right || held.middle) || !IsMouseRoaming()) roaming_.EndDrag();
  roaming_.DragTo(pixel);
  Point(pixel);
}

void KyGlobe3DWindow::OnMouseWheel(unsigned, std::int16_t delta, const KyPoint2i& pixel) {
  if (IsMouseRoaming()) roaming_.TurnWheel(delta, pixel);
}

void KyGlobe3DWindow::OnKeyDown(unsigned virtualKey, unsigned, unsigned) {
  roaming_.SetKeyDown(static_cast<Platform::Key>(virtualKey), true);
}

void KyGlobe3DWindow::OnKeyUp(unsigned virtualKey, unsigned, unsigned) {
  roaming_.SetKeyDown(static_cast<Platform::Key>(virtualKey), false);
}

void KyGlobe3DWindow::BeginDrag(Drag drag, const KyPoint2i& pixel) {
  if (IsMouseRoaming()) roaming_.BeginDrag(drag, pixel);
  Point(pixel);
}

// Lets the controls follow the pointer, and shows the cursor for what is under it.
void KyGlobe3DWindow::Point(const KyPoint2i& pixel) {
  if (roaming_.GetDrag() != Drag::kNone) {
    LoadCursor(roaming_.GetDrag() == Drag::kPan ? KyCursorType::kClosedHand : KyCursorType::kTurn);
  } else if (scene_.GetHudControlList()->OnMouseMove(*scene_.GetRenderArgs(), pixel)) {
    LoadCursor(KyCursorType::kPointingHand);
  } else {
    LoadCursor(IsMouseRoaming() ? KyCursorType::kOpenHand : KyCursorType::kArrow);
  }
}

}  // namespace KyC
