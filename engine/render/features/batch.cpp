/*
 * Draws and picks a batch as a whole, and tests a sphere about the box that Cover grew before it
 * goes into any detail. A batch that covered nothing still has its least corner above its
 * greatest, and is neither seen nor picked.
 */
#include "engine/render/features/batch.h"

#include <algorithm>

namespace KyC {
namespace {

// How far a label or a wide line may reach on the screen beyond the place that it belongs to.
constexpr double kMarginPixels = 400;

}  // namespace

void KyBatch::Upload(KyGlContext& context) {
  for (const auto& drawable : drawables_) drawable->Upload(context);
  context_ = &context;
}

bool KyBatch::IsSeenIn(const KyView& view) const {
  if (least_.x > greatest_.x) return false;
  const KyVec3d center = (least_ + greatest_) / 2.0;
  const double radius = glm::distance(center, greatest_);
  // Takes the pixel margin to metres at the far side of the sphere: with that 1000 m away and a
  // focal length of 800, 400 pixels are 500 m.
  const double margin = (glm::distance(view.eye, center) + radius) * kMarginPixels / view.focalLength;
  return view.Sees(center, radius + margin) && !view.IsBehindEarth(center, radius);
}

void KyBatch::Pick(const KyPickQuery& query, std::optional<KyPickHit>& best) const {
  if (least_.x > greatest_.x) return;
  const KyVec3d center = (least_ + greatest_) / 2.0;
  const double tolerance = std::max(query.pointTolerance, query.lineTolerance);
  if (query.Nears(center, glm::distance(center, greatest_), pickShapes_.GetPixelReach() + tolerance))
    pickShapes_.Pick(query, best);
}

bool KyBatch::IsAnimated() const {
  return std::any_of(drawables_.begin(), drawables_.end(),
                     [](const auto& drawable) { return drawable->IsAnimated(); });
}

void KyBatch::Draw(KyPass pass, KyRenderArgs& args, float opacity) {
  for (const auto& drawable : drawables_) drawable->Draw(pass, args, opacity);
}

}  // namespace KyC
