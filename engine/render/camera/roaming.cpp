/*
 * Translates input into calls on the camera, which decides whether a flight gives way. A panning
 * drag remembers the ground it grabbed, and on each move carries the camera round until that
 * ground lies under the pointer again, while a turning drag works from the pixels moved since the
 * last event. The wheel and the keys feed the camera's glide instead of moving it directly.
 */
#include "engine/render/camera/roaming.h"

#include <algorithm>

#include "engine/render/camera/camera_moves.h"

namespace KyC {
namespace {

using Platform::Key;

constexpr double kDegreesPerPixel = 0.3;
constexpr double kZoomPerNotch = 0.35;
constexpr double kKeyPanRate = 0.6;

// Where the pixel meets the sphere through the ground that was grabbed, so that the very place grabbed comes
// under the pointer. A pointer that slips off that sphere goes on pulling at its horizon.
KyVec3d GroundOrHorizon(const KyView& view, const KyVec2d& pixel, double radius) {
  if (const std::optional<KyVec3d> ground = view.SphereAt(pixel, radius)) return *ground;
  const KyVec3d direction = view.RayThrough(pixel).direction;
  const KyVec3d up = glm::normalize(view.eye);
  const KyVec3d outward = glm::normalize(direction - up * glm::dot(direction, up));
  // The line of sight touches the sphere at the horizon: from twice the radius the cosine is 0.5,
  // 60 degrees round from the point below the eye. The cap at 1 keeps the root real for an eye
  // inside the sphere.
  const double cosine = std::min(radius / glm::length(view.eye), 1.0);
  return (up * cosine + outward * std::sqrt(1 - cosine * cosine)) * radius;
}

}  // namespace

void KyRoaming::BeginDrag(Drag drag, const KyPoint2i& pixel) {
  if (!camera_.GiveWay()) return;
  drag_ = drag;
  lastPixel_ = {pixel.x, pixel.y};
  grabbed_ = camera_.GroundAt(lastPixel_);
}

void KyRoaming::DragTo(const KyPoint2i& pixel) {
  const KyVec2d at(pixel.x, pixel.y);
  const KyVec2d moved = at - std::exchange(lastPixel_, at);
  if (moved == KyVec2d(0)) return;
  if (drag_ == Drag::kPan) Pan(at);
  if (drag_ == Drag::kTurn) Turn(moved);
}

void KyRoaming::TurnWheel(int delta, const KyPoint2i& pixel) {
  // One notch of 120 gives a zoom of -0.35, which brings the distance to about 70%.
  camera_.Nudge({.zoom = -delta / 120.0 * kZoomPerNotch}, KyVec2d(pixel.x, pixel.y));
}

void KyRoaming::SetKeyDown(Key key, bool down) {
  if (key < Key::kLeft || key > Key::kDown) return;
  if (down) {
    keysDown_.insert(key);
  } else {
    keysDown_.erase(key);
  }
  // Opposite keys held together cancel out to 0.
  const auto axis = [&](Key less, Key more) { return keysDown_.contains(more) - keysDown_.contains(less); };
  camera_.Hold({.pan = KyVec2d(axis(Key::kLeft, Key::kRight), axis(Key::kDown, Key::kUp)) * kKeyPanRate});
}

void KyRoaming::Pan(const KyVec2d& pixel) {
  // A drag begun off the ground takes hold at the first ground it meets.
  if (!grabbed_) {
    grabbed_ = camera_.GroundAt(pixel);
    return;
  }
  const KyVec3d under = GroundOrHorizon(camera_.GetView(), pixel, glm::length(*grabbed_));
  camera_.Steer(KyCameraMoves::Dragged(camera_.GetCameraState(), under, *grabbed_));
}

void KyRoaming::Turn(const KyVec2d& pixels) {
  const KyVec2d degrees = pixels * kDegreesPerPixel;
  KyCameraState state = camera_.GetCameraState();
  if (camera_.GetCameraMode() == KyCamera::Mode::kLookAround) {
    return camera_.Steer(KyCameraMoves::TurnedAboutEye(state, degrees.x, -degrees.y));
  }
  state.heading += degrees.x;
  state.tilt -= degrees.y;
  camera_.Steer(state);
}

}  // namespace KyC
