/*
 * Turns clicks into selection changes and, in move mode, drags into shifts of the selected
 * features. A press stores the ground point under the pointer in grabbed_, and each drag moves the
 * features by the step from there and stores the new point. moved_ marks whether the edit history
 * already knows of the current drag.
 */
#include "engine/globe/select_tool.h"

#include "engine/globe/globe_window.h"

namespace KyC {

bool KySelectTool::OnPress(unsigned, const KyPoint2i& pixel) {
  if (mode_ != Mode::kMove) return false;
  const std::optional<KyScenePick> pick = scene_.Pick(pixel, false);
  const KyRenderSelection& selection = *scene_.GetRenderArgs()->GetRenderSelection();
  if (!pick || !selection.Contains(*pick->feature) || MovableSelection().empty()) return false;
  grabbed_ = scene_.GroundAt(pixel);
  moved_ = false;
  // With no ground under the pixel there is nothing to measure a drag from, so the press is
  // refused.
  return grabbed_.has_value();
}

void KySelectTool::OnDrag(const KyPoint2i& pixel) {
  const std::optional<KyVec3d> ground = scene_.GroundAt(pixel);
  // Over the sky grabbed_ keeps its last point, so the next pixel on the ground makes up the whole
  // gap in one step.
  if (!grabbed_ || !ground) return;
  const KyPoint3d from = KyMath::ToPlace(*grabbed_);
  const KyPoint3d to = KyMath::ToPlace(*ground);
  grabbed_ = ground;
  // Takes the short way over the date line: from 179 to -179 the difference is -358, which wraps
  // to 2 degrees east.
  const double east = KyMath::WrapTo180(to.x - from.x);
  const std::vector<KyFeature*> movable = MovableSelection();
  // The whole move is one edit, as it was before it began.
  if (!std::exchange(moved_, true)) {
    for (size_t i = 0; i < movable.size(); ++i) {
      // Must run before Move alters the geometry. The last argument is false for the first feature
      // and true for the others, which ties them into one edit.
      scene_.GetRenderArgs()->GetEditHistory().AddElem(
          KyLayer::Of(*movable[i]), movable[i], static_cast<int>(KyEEditType::kAboutToBeChanged), i > 0);
    }
  }
  for (KyFeature* feature : movable) feature->GetGeometry()->Move(east, to.y - from.y, 0);
}

void KySelectTool::OnClick(unsigned flags, const KyPoint2i& pixel) {
  const std::optional<KyScenePick> pick = scene_.Pick(pixel, false);
  KyRenderSelection& selection = *scene_.GetRenderArgs()->GetRenderSelection();
  const bool adding = flags & kMouseControl;
  // Comes before the check for a hit, so a plain click on nothing empties the selection, while one
  // with control leaves it.
  if (mode_ != Mode::kRoam && !adding) selection.Clear();
  if (!pick) return;
  // Held here, since a listener may let go of it.
  const KyRef<KyFeature> feature = pick->feature;
  if (mode_ != Mode::kRoam) {
    const bool taken = adding && selection.Contains(*feature);
    // Taking a feature out sends no selection event, only the click event below.
    taken ? selection.Remove(*feature) : selection.Add(*feature);
    if (!taken) window_.AnnounceSelected(*feature);
  }
  window_.AnnounceFeature(Ky3DWindow::FeatureEventType::kClick, *feature, pixel, pick->world);
}

std::optional<KyCursorType> KySelectTool::GetCursor() const {
  if (mode_ != Mode::kMove) return {};
  return KyCursorType::kMove;
}

// The selected features of editable layers.
std::vector<KyFeature*> KySelectTool::MovableSelection() const {
  std::vector<KyFeature*> movable = scene_.GetRenderArgs()->GetRenderSelection()->GetList();
  // OnDrag calls Move on each geometry unchecked and relies on this filter to drop features
  // without one.
  std::erase_if(movable, [](const KyFeature* feature) {
    const KyLayer* layer = KyLayer::Of(*feature);
    return !layer || !layer->IsEditable() || !feature->GetGeometry();
  });
  return movable;
}

}  // namespace KyC
