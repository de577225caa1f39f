#include "engine/render/camera/transfer_flight.h"

#include <glm/common.hpp>

#include <algorithm>
#include <cmath>

#include "engine/common/sphere_math.h"

namespace KyC {
namespace {

constexpr double kClimb = 2;  // how much climbing is preferred to crossing
constexpr double kMinSeconds = 0.8;
constexpr double kMaxSeconds = 4.8;
constexpr double kSecondsPerUnit = 0.3;

}  // namespace

KyTransferFlight::KyTransferFlight(const KyCameraState& from, const KyCameraState& to)
    : from_(from), to_(to) {
  // A pure zoom is the limit of ever shorter crossings, so a tiny one stands in for it.
  groundLength_ = std::max(KyMath::DistanceBetween(from.GetTarget(), to.GetTarget()), 1e-6);

  const double growth = to.distance * to.distance - from.distance * from.distance;
  const double reach = kClimb * groundLength_;
  start_ = -std::asinh((growth + reach * reach) / (2 * from.distance * reach));
  end_ = -std::asinh((growth - reach * reach) / (2 * to.distance * reach));
  duration_ = std::min(kMinSeconds + kSecondsPerUnit * (end_ - start_), kMaxSeconds);
}

KyCameraState KyTransferFlight::Advance(double seconds, const KyCameraSphereSetting& setting) {
  progress_ += seconds * setting.GetFlyToPointSpeed() / duration_;
  return HasArrived() ? to_ : StateAt(glm::smoothstep(0.0, 1.0, progress_));
}

KyCameraState KyTransferFlight::StateAt(double share) const {
  const double at = Blend(start_, end_, share);
  const double crossed = std::clamp(
      from_.distance / (kClimb * groundLength_) * std::sinh(at - start_) / std::cosh(at), 0.0, 1.0);

  KyCameraState state = BlendFields(from_, to_, share);
  state.SetTarget(KyMath::PlaceBetween(from_.GetTarget(), to_.GetTarget(), crossed), AltitudeMode::kAbsolute);
  state.distance = from_.distance * std::cosh(start_) / std::cosh(at);
  // High above both ends the camera looks down, or the earth would slip out of the picture.
  state.tilt /=
      1 + std::max(state.distance - std::max(from_.distance, to_.distance), 0.0) / (kEarthRadius / 4);
  return state;
}

}  // namespace KyC
