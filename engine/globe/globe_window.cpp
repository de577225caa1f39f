/*
 * Routes mouse and key input of the globe's window to whoever is first to take it: the controls on
 * the screen, then the current tool, then roaming with the camera. An action number decides which
 * tool that is, and SetAction swaps it. Between press and release two pieces of state carry the
 * story: pressedAt_ is set while the press may still become a click, and toolDrags_ while the tool
 * owns the drag.
 */
#include "engine/globe/globe_window.h"

#include "engine/globe/measure_tool.h"
#include "engine/globe/select_tool.h"
#include "engine/globe/shape_tool.h"

namespace KyC {
namespace {

using Drag = KyRoaming::Drag;

constexpr KyPoint3d kFirstSight{15, 25, 0};

// What the actions from 6 on make.
constexpr int kFirstShaping = 6;
// The place in this table is the action's number less 6: action 6 tracks a polyline, action 11
// draws a polygon. Reordering the rows changes what the actions do.
constexpr std::pair<KyShapeKind, KyShapeTool::Outcome> kShapings[] = {
    {KyShapeKind::kPolyline, KyShapeTool::Outcome::kTrack},
    {KyShapeKind::kPolygon, KyShapeTool::Outcome::kTrack},
    {KyShapeKind::kRectangle, KyShapeTool::Outcome::kTrack},
    {KyShapeKind::kMarker, KyShapeTool::Outcome::kDraw},
    {KyShapeKind::kPolyline, KyShapeTool::Outcome::kDraw},
    {KyShapeKind::kPolygon, KyShapeTool::Outcome::kDraw}};

// The rulers of the actions 3 to 5.
KyRuler* RulerFor(KyGlobe3DScene& scene, int action) {
  switch (action) {
    case 3:
      return scene.GetRulerDistance();
    case 4:
      return scene.GetRulerArea();
    case 5:
      return scene.GetRulerHeight();
    default:
      return nullptr;
  }
}

}  // namespace

KyGlobe3DWindow::KyGlobe3DWindow(const Platform::WindowHandle& handle) : Ky3DWindow(handle), scene_(handle) {
  // Gives the window a tool from the start, since the handlers use tool_ without asking whether
  // there is one.
  SetAction(action_);
}

KyGlobe3DWindow::~KyGlobe3DWindow() = default;

// Any action, the same one too, starts afresh: a page's button for it drops what was half done.
void KyGlobe3DWindow::SetAction(int action) {
  action_ = action;
  tool_ = MakeTool(action);
  // The new tool took no press, so it must not be sent the drag, the release or the click of one
  // that its predecessor saw.
  toolDrags_ = false;
  pressedAt_.reset();
}

std::unique_ptr<KyWindowTool> KyGlobe3DWindow::MakeTool(int action) {
  using Mode = KySelectTool::Mode;
  if (KyRuler* ruler = RulerFor(scene_, action)) return std::make_unique<KyMeasureTool>(scene_, *ruler);
  // True for 6 to 11, the numbers that have a row in the table, so the index below stays inside
  // it.
  if (action >= kFirstShaping && action < kFirstShaping + static_cast<int>(std::size(kShapings))) {
    const auto [kind, outcome] = kShapings[action - kFirstShaping];
    return std::make_unique<KyShapeTool>(*this, scene_, kind, outcome);
  }
  // Whatever is left roams: 0, but also negative numbers and those past the table.
  const Mode mode = action == 1 ? Mode::kSelect : action == 2 ? Mode::kMove : Mode::kRoam;
  return std::make_unique<KySelectTool>(*this, scene_, mode);
}

void KyGlobe3DWindow::Update() {
  // Comes before the scene's update, so that a feature which has gone is let go of first.
  hover_.OnTick(Now());
  scene_.Update();
}

void KyGlobe3DWindow::AddViewport(double left, double top, double width, double height,
                                  KyViewport::DimensionType type) {
  // The base takes edges, not sizes: a left of 0.5 and a width of 0.5 become a right edge of 1.
  Ky3DWindow::AddViewport({left, top, left + width, top + height}, type);
  KyCameraState state = GetCamera().GetFullExtent();
  state.SetTarget(kFirstSight, AltitudeMode::kOnGround);
  GetCamera().StartAt(state);
}

void KyGlobe3DWindow::OnLButtonDown(unsigned flags, const KyPoint2i& pixel) {
  // A press that a control takes goes no further, and is not noted as the start of a click.
  if (scene_.GetHudControlList()->OnMouseDown(*scene_.GetRenderArgs(), pixel)) return;
  pressedAt_ = pixel;
  // The tool may let go of itself in what it calls.
  KyWindowTool* tool = tool_.get();
  // OnPress may have led to SetAction and so to another tool. That one must not inherit the drag,
  // so the press then begins a pan instead.
  if (tool->OnPress(flags, pixel) && tool == tool_.get()) {
    toolDrags_ = true;
    return Point(pixel);
  }
  BeginDrag(Drag::kPan, pixel);
}

void KyGlobe3DWindow::OnLButtonUp(unsigned flags, const KyPoint2i& pixel) {
  scene_.GetHudControlList()->OnMouseUp(*scene_.GetRenderArgs(), pixel);
  roaming_.EndDrag();
  // Both pieces of state are taken and cleared before the tool is called, so what it sets off
  // finds no press pending.
  const std::optional<KyPoint2i> pressedAt = std::exchange(pressedAt_, std::nullopt);
  if (std::exchange(toolDrags_, false)) tool_->OnRelease(pixel);
  // A press that a tool took is still a click if it did not stray.
  if (pressedAt && (flags & kMouseLeft)) tool_->OnClick(flags, pixel);
  Point(pixel);
}

void KyGlobe3DWindow::OnLButtonDblClk(unsigned flags, const KyPoint2i& pixel) {
  if (flags & kMouseLeft) {
    KyHudControlList& controls = *scene_.GetHudControlList();
    if (controls.OnMouseDown(*scene_.GetRenderArgs(), pixel)) {
      controls.OnMouseDoubleClick(*scene_.GetRenderArgs());
    } else if (!tool_->OnDoubleClick(flags, pixel)) {
      // A double click that nobody wants counts as an ordinary press, so that quick presses in a
      // row can still pan or begin a drag.
      OnLButtonDown(flags, pixel);
    }
  }
  if (flags & (kMouseRight | kMouseMiddle)) OnRButtonDown(flags, pixel);
}

void KyGlobe3DWindow::OnMouseMove(unsigned, const KyPoint2i& pixel) {
  scene_.GetStatusBar()->SetPointer(pixel);
  const Buttons& held = GetButtons();
  const bool anyHeld = held.left || held.right || held.middle;
  // Straying ends the click for good: coming back to the first pixel does not restore it.
  if (pressedAt_ && !IsWithinClickSlack(pixel, *pressedAt_)) pressedAt_.reset();
  if (toolDrags_) {
    // Within the slack the tool hears of no drag, so a slightly shaky click does not shift
    // anything.
    if (!pressedAt_) tool_->OnDrag(pixel);
    return Point(pixel);
  }
  // Also ends a drag whose release did not reach the window, or during which roaming was switched
  // off.
  if (!anyHeld || !IsMouseRoaming()) roaming_.EndDrag();
  roaming_.DragTo(pixel);
  // The controls lie over the globe: what they take, the features under them do not see.
  const bool onControl = IsOnControl(pixel);
  if (onControl) {
    hover_.OnLeave();
  } else if (!anyHeld) {
    // With a button held, hovering is left as it was, so dragging across features does not enter
    // each of them.
    hover_.OnMove(scene_, pixel, Now());
    tool_->OnHover(pixel);
  }
  ShowCursor(onControl);
}

void KyGlobe3DWindow::OnMouseLeave() {
  scene_.GetStatusBar()->SetPointer({});
  scene_.GetHudControlList()->OnMouseLeave(*scene_.GetRenderArgs());
  hover_.OnLeave();
}

void KyGlobe3DWindow::OnMouseWheel(unsigned, std::int16_t delta, const KyPoint2i& pixel) {
  // Over a control the wheel does nothing to the camera.
  if (IsMouseRoaming() && !scene_.GetHudControlList()->Contains(*scene_.GetRenderArgs(), pixel))
    roaming_.TurnWheel(delta, pixel);
}

void KyGlobe3DWindow::OnKeyDown(unsigned virtualKey, unsigned, unsigned) {
  const auto key = static_cast<Platform::Key>(virtualKey);
  // The tool has first call on a key; one that it takes neither deletes nor roams.
  if (tool_->OnKeyDown(key)) return;
  // Every action but roaming deletes.
  if ((key == Platform::Key::kDelete || key == Platform::Key::kBackspace) && action_ != 0) {
    KyRenderArgs& args = *scene_.GetRenderArgs();
    return args.GetRenderSelection()->DeleteFromEditableLayers(args.GetEditHistory());
  }
  roaming_.SetKeyDown(key, true);
}

void KyGlobe3DWindow::OnKeyUp(unsigned virtualKey, unsigned, unsigned) {
  // Goes to roaming whoever took the press, so a key cannot stay down there because the tool
  // changed in between.
  roaming_.SetKeyDown(static_cast<Platform::Key>(virtualKey), false);
}

void KyGlobe3DWindow::BeginDrag(Drag drag, const KyPoint2i& pixel) {
  // With roaming off no drag begins, but the cursor is still brought up to date.
  if (IsMouseRoaming()) roaming_.BeginDrag(drag, pixel);
  Point(pixel);
}

void KyGlobe3DWindow::Point(const KyPoint2i& pixel) { ShowCursor(IsOnControl(pixel)); }

// Lets the controls follow the pointer, unless the camera is being dragged.
bool KyGlobe3DWindow::IsOnControl(const KyPoint2i& pixel) {
  // The order matters: OnMouseMove lets the controls react, and && skips it while the camera is
  // being dragged.
  return roaming_.GetDrag() == Drag::kNone &&
         scene_.GetHudControlList()->OnMouseMove(*scene_.GetRenderArgs(), pixel);
}

// For what is under the pointer.
void KyGlobe3DWindow::ShowCursor(bool onControl) {
  if (roaming_.GetDrag() != Drag::kNone) {
    LoadCursor(roaming_.GetDrag() == Drag::kPan ? KyCursorType::kClosedHand : KyCursorType::kTurn);
  } else if (onControl) {
    LoadCursor(KyCursorType::kPointingHand);
  } else {
    // A tool without a cursor of its own leaves the choice to roaming: an open hand when it is on,
    // an arrow when it is off.
    const std::optional<KyCursorType> own = toolDrags_ ? KyCursorType::kMove : tool_->GetCursor();
    LoadCursor(own ? *own : IsMouseRoaming() ? KyCursorType::kOpenHand : KyCursorType::kArrow);
  }
}

}  // namespace KyC
