#pragma once

#include "engine/common/camera_state.h"
#include "engine/common/ground_shape.h"
#include "engine/device/view.h"

// The geometry of camera states. Each move answers a new state.
namespace KyC::KyCameraMoves {

inline constexpr double kMinDistance = 0.1;
inline constexpr double kMaxDistance = 100'000'000;

KyPose PoseOf(const KyCameraState& state);

// The view from `eye`, with heading and tilt measured there, of the point `distance` ahead.
KyCameraState LookingFrom(const KyPoint3d& eye, double heading, double tilt, double distance);

// Brings every field of a finite state into its range, and a point looked at on the ground or above it onto
// that ground, where it is off the sphere. To keep the eye above the ground, it gives up tilt first and then
// closeness, but never the point looked at.
KyCameraState Constrained(KyCameraState state, const KyGroundShape& ground, bool keepAboveGround);

// The same view, described by the ground at its centre, if ground shows there.
KyCameraState Grounded(const KyCameraState& state, const KyGroundShape& ground);

// Carries the camera round the earth, so that ground `to` appears where ground `from` did.
KyCameraState Dragged(const KyCameraState& state, const KyVec3d& from, const KyVec3d& to);

// Moves to the right (x) and ahead (y), in units of the distance.
KyCameraState Panned(const KyCameraState& state, const KyVec2d& pan);

KyCameraState TurnedAboutEye(const KyCameraState& state, double headingChange, double tiltChange);

}  // namespace KyC::KyCameraMoves
