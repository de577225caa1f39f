/*
 * Holds the shares that animations give within range, then writes them into features' animation
 * state or passes them to style blending. The three setters share one walk that reads a feature's
 * whole animation, edits its own part and writes it back, so growth, clipping and opacity can run
 * together without resetting one another.
 */
#include "engine/render/animation/abilities.h"

#include <algorithm>
#include <cmath>

#include "engine/feature/feature_folder.h"

namespace KyC {
namespace {

// NaN shows the feature as it is without an animation.
double Share(double share) { return std::isnan(share) ? 1 : std::clamp(share, 0.0, 1.0); }

// A folder passes it on to all that it holds.
template <class Edit>
void Animate(KyFeature& feature, Edit edit) {
  KyFeatureFolder::Walk(feature, [&](KyFeature& each) {
    KyFeatureAnimation animation = each.GetAnimation();
    edit(animation);
    each.SetAnimation(animation);
  });
}

}  // namespace

void SetLineGrowth(KyFeature& feature, double share) {
  Animate(feature, [&](KyFeatureAnimation& animation) { animation.lineGrowth = Share(share); });
}

void SetClipGrowth(KyFeature& feature, double share, float angle) {
  Animate(feature, [&](KyFeatureAnimation& animation) {
    animation.clipGrowth = Share(share);
    // The remainder folds the angle into -180 to 180, so 270 becomes -90, the same lean; an
    // infinite or NaN angle counts as 0.
    animation.clipAngle = std::isfinite(angle) ? std::remainder(angle, 360.0f) : 0;
  });
}

void SetFeatureOpacity(KyFeature& feature, double opacity) {
  Animate(feature, [&](KyFeatureAnimation& animation) { animation.opacity = Share(opacity); });
}

std::unique_ptr<KyStyle> BlendStyles(const KyStyle& from, const KyStyle& to, double share) {
  return KyStyle::Blended(from, to, Share(share));
}

KyExtrudeStyle BlendExtrudeStyles(const KyExtrudeStyle& from, const KyExtrudeStyle& to, double share) {
  return BlendFields(from, to, Share(share));
}

}  // namespace KyC
