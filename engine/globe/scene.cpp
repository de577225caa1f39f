/*
 * Builds a scene from its parts, keeps it moving by the clock and draws it only when needed. A
 * change in a part merely sets a mark, so many changes between two calls of Render cost one frame.
 * Pick renders first and then asks the layers, while GroundAt reads the last frame as it stands.
 */
#include "engine/globe/scene.h"

#include "platform/network.h"

namespace KyC {

// window_ is a plain reference to the handle's window, so that window has to outlive the scene.
Ky3DScene::Ky3DScene(const Platform::WindowHandle& window)
    : window_(*window), device_(window), camera_(*window) {
  device_.SetOwner(this);
  camera_.SetOwner(this);
  camera_.SetGround(&ground_);
  layers_.SetOwner(this);
  terrains_.SetOwner(this);
  pits_.SetOwner(this);
  hudControls_.SetOwner(this);
  args_.GetHighlightMarkerStyle()->SetOwner(this);
  args_.GetHighlightEntityStyle()->SetOwner(this);
  args_.GetDisplaySettings().SetOwner(this);
  sketch_.SetOwner(this);
  animationPages_.SetOwner(this);
  animationPages_.SetStage(&aniStage_);
  for (KyPrecipitation* fall : {&rain_, &snow_}) {
    fall->SetOwner(this);
    AddMoving(*fall);
  }
}

void Ky3DScene::OnPartChanged(KyTracked& part) {
  changed_ = true;
  if (&part != args_.GetHighlightMarkerStyle() && &part != args_.GetHighlightEntityStyle()) return;
  // What is drawn in them is drawn anew.
  for (KyFeature* feature : args_.GetRenderSelection()->GetList()) {
    feature->SetLit(KyFeature::Lit::kSelected, false);
    feature->SetLit(KyFeature::Lit::kSelected, true);
  }
}

void Ky3DScene::Update() {
  Platform::DeliverFetches();
  camera_.Update();
  const double now = window_.Now();
  // The exchange stores the new time and hands back the old one: with updatedAt_ at 10.0 and now
  // at 10.5, the step is 0.5.
  const double seconds = now - std::exchange(updatedAt_, now);
  layers_.Update(seconds);
  hudControls_.Update(seconds);
  // A playing page draws every frame, even while a break point holds it.
  if (animationPages_.Advance(seconds)) changed_ = true;
  for (KyMovingRenderer* part : moving_) part->Tick();
}

void Ky3DScene::Render() {
  // A new window size calls for a frame even when no part has changed.
  if (changed_ || window_.GetSize() != drawnSize_) Refresh();
}

void Ky3DScene::Refresh() {
  // Cleared before the drawing, so that a change reported during the frame still leads to another
  // one.
  changed_ = false;
  drawnSize_ = {};  // until the frame is whole, so that one that ran out of memory is tried again
  if (device_.BeginFrame() && !window_.GetSize().IsEmpty()) {
    camera_.AnnounceFrame();
    DrawWorld(window_.Now());
    hudControls_.Render(args_);
    device_.EndFrame();
  }
  // An empty window is recorded too, so Render stays idle until the window gets a size.
  drawnSize_ = window_.GetSize();
}

std::optional<KyColor3> Ky3DScene::UserBackgroundAt(double eyeHeight) const {
  const UserBackground& background = userBackground_;
  // With limits of 1000 and 0, an eye at 5000 gets the colour and an eye at 500 gets none.
  if (!background.valid || !IsWithinLimits(eyeHeight, background.minAltitude, background.maxAltitude))
    return {};
  return background.color;
}

std::optional<KyScenePick> Ky3DScene::Pick(const KyPoint2i& pixel, bool anyLayer, double tolerance,
                                           bool withSymbols) {
  Render();
  // What could not be drawn cannot be picked.
  if (!args_.HasFrame() || window_.GetSize().IsEmpty()) return {};
  // One positive tolerance replaces both the point and the line tolerance.
  const bool given = tolerance > 0;
  KyPickQuery query(args_.GetFrame().view, {pixel.x, pixel.y}, given ? tolerance : args_.GetPointTolerance(),
                    given ? tolerance : args_.GetLineTolerance());
  query.withSymbols = withSymbols;
  std::optional<KyPickHit> hit;
  layers_.Pick(query, anyLayer, hit);
  if (!hit) return {};
  KyFeature* feature = hit->feature;
  // Level 0 gives the feature itself; level 2 on a feature with a single parent stops at that
  // parent.
  for (int level = 0; level < args_.GetSelLevel() && feature->GetParent(); ++level)
    feature = feature->GetParent();
  return KyScenePick{feature, hit->world};
}

std::optional<KyVec3d> Ky3DScene::GroundAt(const KyPoint2i& pixel) const {
  // Does not render, so a caller that needs the present picture calls Render first, as
  // KyShapeTool::PlaceAt does.
  if (!args_.HasFrame()) return {};
  return args_.GetFrame().view.GroundAt({pixel.x, pixel.y}, camera_.GetGround());
}

}  // namespace KyC
