/*
 * Turns pointer moves and clock ticks into the events of one feature at a time, the one in
 * feature_. A move picks what is under the pixel and either reports it as still there or leaves
 * the old feature before entering the new. Ticks announce a rest, once per stop.
 */
#include "engine/globe/feature_hover.h"

#include "engine/render/layers/layer.h"

namespace KyC {
namespace {

constexpr double kRestSeconds = 0.3;

}  // namespace

void KyFeatureHover::OnMove(Ky3DScene& scene, const KyPoint2i& pixel, double now) {
  std::optional<KyScenePick> pick;
  if (window_.GetFeatureMouseOverEnable())
    pick = scene.Pick(pixel, false, 0, window_.Get2DObjectMouseOverEnable());
  using enum Ky3DWindow::FeatureEventType;
  if (pick && pick->feature == feature_) {
    world_ = pick->world;
    // A move that reports the same pixel does not restart the wait. After a real one at 10.0, a
    // tick at 10.2 says nothing and one at 10.5 tells of the rest.
    if (pixel != pixel_) std::tie(movedAt_, rested_) = std::pair(now, false);
    pixel_ = pixel;
    return window_.AnnounceFeature(kOver, *feature_, pixel, world_);
  }
  Leave(pixel);
  if (!pick) return;
  feature_ = pick->feature;
  world_ = pick->world;
  pixel_ = pixel;
  std::tie(movedAt_, rested_) = std::pair(now, false);
  if (window_.GetFeatureMouseOverHighlight()) feature_->SetLit(KyFeature::Lit::kHovered, true);
  // Held here too, since a listener may let go of it.
  const KyRef<KyFeature> entered = feature_;
  window_.AnnounceFeature(kInto, *entered, pixel, world_);
}

void KyFeatureHover::OnLeave() { Leave(pixel_); }

void KyFeatureHover::OnTick(double now) {
  if (!feature_) return;
  // It may have gone since, or the window stopped following the pointer.
  if (!KyLayer::Of(*feature_) || feature_->IsDeleted() || !window_.GetFeatureMouseOverEnable())
    return Leave(pixel_);
  if (rested_ || now - movedAt_ < kRestSeconds) return;
  rested_ = true;
  const KyRef<KyFeature> resting = feature_;
  window_.AnnounceFeature(Ky3DWindow::FeatureEventType::kHover, *resting, pixel_, world_);
}

void KyFeatureHover::Leave(const KyPoint2i& pixel) {
  // Emptied before the listener is called, so a Leave from within it finds nothing and does not
  // announce twice.
  const KyRef<KyFeature> left = std::exchange(feature_, nullptr);
  if (!left) return;
  left->SetLit(KyFeature::Lit::kHovered, false);
  window_.AnnounceFeature(Ky3DWindow::FeatureEventType::kOut, *left, pixel, world_);
}

}  // namespace KyC
