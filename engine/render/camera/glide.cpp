/*
 * Spreads pushes over several frames: they collect in a pending push, and each advance takes a
 * share of it and applies turn, pan and zoom in that order. The anchor is measured between pan and
 * zoom, so that only the shift caused by the zoom is undone.
 */
#include "engine/render/camera/glide.h"

#include <algorithm>

#include "engine/render/camera/camera_moves.h"

namespace KyC {
namespace {

constexpr double kSettleSeconds = 0.07;
constexpr double kTapSeconds = 0.1;
constexpr double kLongestStep = 0.25;  // a page that stalled must not lurch
constexpr double kUnnoticeable = 0.002;

}  // namespace

void KyGlide::Nudge(const KyPush& push, std::optional<KyVec2d> anchor) {
  if (push.turn != 0) pending_.turn = 0;
  pending_ = pending_ + push;
  anchor_ = anchor;
}

void KyGlide::Hold(const KyPush& rate) {
  // Only a start from rest gives this step: a rate of 0.6 adds 0.06 at once.
  if (rate_.Strength() == 0) Nudge(rate * kTapSeconds);
  rate_ = rate;
}

KyCameraState KyGlide::Advance(double seconds, KyCameraState state, const KyVec2d& screenSize,
                               const KyGroundShape& ground) {
  const KyPush step = TakeStep(std::min(seconds, kLongestStep));
  state = KyCameraMoves::Grounded(state, ground);
  state.heading += glm::degrees(step.turn);
  if (step.pan != KyVec2d(0)) state = KyCameraMoves::Panned(state, step.pan);

  const auto viewOf = [&] { return KyView(KyCameraMoves::PoseOf(state), screenSize); };
  const std::optional<KyVec3d> before = anchor_ ? viewOf().GroundAt(*anchor_, ground) : std::nullopt;
  constexpr double kClosest = 1;
  // The lower bound gives way to a camera that is already closer: from 0.5, zooming in stays at
  // 0.5 instead of jumping out to 1.
  state.distance = std::clamp(state.distance * std::exp(step.zoom), std::min(state.distance, kClosest),
                              KyCameraMoves::kMaxDistance);
  // At the height of the ground that was there, which is then carried back under the pointer.
  const std::optional<KyVec3d> after =
      before ? viewOf().SphereAt(*anchor_, glm::length(*before)) : std::nullopt;
  return before && after ? KyCameraMoves::Dragged(state, *after, *before) : state;
}

KyPush KyGlide::TakeStep(double seconds) {
  pending_ = pending_ + rate_ * seconds;
  // After 0.07 seconds about 37% is left. A remainder under the threshold is handed out whole, so
  // that the pending push reaches 0 and the glide can end.
  const double kept = pending_.Strength() < kUnnoticeable ? 0 : std::exp(-seconds / kSettleSeconds);
  const KyPush step = pending_ * (1 - kept);
  pending_ = pending_ * kept;
  return step;
}

}  // namespace KyC
