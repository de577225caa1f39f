/*
 * Computes each view afresh from the unchanged start state and the total angle turned, so rounding
 * errors do not pile up in the view.
 */
#include "engine/render/camera/circling_flight.h"

#include <algorithm>

#include "engine/render/camera/camera_moves.h"

namespace KyC {
namespace {

constexpr double kDefaultSpeed = 20;
constexpr double kMaxSpeed = 36'000;

}  // namespace

KyCirclingFlight::KyCirclingFlight(KyCameraState start, Pivot pivot, bool clockwise, double degreesPerSecond,
                                   KyFlyParam::KyEnumFlyRepeatType repeat)
    : start_(std::move(start)),
      pivot_(pivot),
      clockwise_(clockwise),
      speed_(degreesPerSecond > 0 ? std::min(degreesPerSecond, kMaxSpeed) : kDefaultSpeed),
      forever_(repeat == KyFlyParam::KyEnumFlyRepeatType::kForever) {}

KyCameraState KyCirclingFlight::Advance(double seconds, const KyCameraSphereSetting&) {
  turned_ += speed_ * seconds;
  // Wrapped before the arrival test, so a repeating turn stays below 360 and never arrives.
  if (forever_) turned_ = std::fmod(turned_, 360);
  // A single turn ends on the start state itself, at 20 degrees a second after 18 seconds.
  if (HasArrived()) return start_;

  const double change = clockwise_ ? turned_ : -turned_;
  if (pivot_ == Pivot::kEye) return KyCameraMoves::TurnedAboutEye(start_, change, 0);
  KyCameraState state = start_;
  state.heading += change;
  return state;
}

}  // namespace KyC
