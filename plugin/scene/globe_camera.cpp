/*
 * Binds the camera's flights, jumps and settings to script names. Where a flight has several
 * forms, the shorter ones fill in the missing arguments and end in the same camera call as the
 * longest, with 0 as the flight's id. Flights and camera state go to the camera, speeds to the
 * sphere settings reached through it, and mouse roaming to the window itself.
 */
#include "plugin/scene/globe.h"
#include "plugin/values/camera_state.h"
#include "plugin/values/point3d.h"

namespace {

using Camera = KyC::KySphereCamera;
using Mode = KyC::AltitudeMode;
using Point = KyC::KyPoint3d;
using Repeat = Camera::Repeat;
using State = KyC::KyCameraState;

// The short forms of the flights leave arguments out. These fill them in.
void FlyToPosition1(Camera& camera, const Point& place, Mode mode, double heading, double tilt,
                    double distance) {
  // The closing 0 is the id, which FlyToPosition2 lets the script choose.
  camera.FlyTo(place, mode, heading, tilt, distance, 0);
}

// Heading and tilt become 0 and the distance the camera's default; passing through FlyToPosition1
// adds the id 0.
void FlyToPosition(Camera& camera, const Point& place, Mode mode) {
  FlyToPosition1(camera, place, mode, 0, 0, Camera::kDefaultDistance);
}

// FlyAroundPosition1 is the engine's own call, with the id as its fifth argument.
void FlyAroundPosition(Camera& camera, const Point& place, bool clockwise, double speed, Repeat repeat) {
  camera.FlyAroundPoint(place, clockwise, speed, repeat, 0);
}

// Circling about the centre and about the eye come in the same three forms.
template <void (Camera::*kCircle)(bool, double, Repeat, int)>
struct Circling {
  // Shares WithId's false for the clockwise flag, so of the three forms only Clockwise turns the
  // other way.
  static void Plain(Camera& camera, double speed, Repeat repeat) { WithId(camera, speed, repeat, 0); }
  // Takes nothing from the script: it passes speed 0 and a single round.
  static void Clockwise(Camera& camera) { (camera.*kCircle)(true, 0, Repeat::kOnce, 0); }
  static void WithId(Camera& camera, double speed, Repeat repeat, int id) {
    (camera.*kCircle)(false, speed, repeat, id);
  }
};
using AroundCenter = Circling<&Camera::FlyAroundCenter>;
using AroundEye = Circling<&Camera::FlyAroundEye>;

}  // namespace

// The digit in a name does not rank the forms by length: FlyAroundCenter1 takes no arguments at
// all, while FlyAroundPosition1 takes one more than FlyAroundPosition.
void KyAGlobeAPI::DeclareFlights(Names& names) {
  // The engine overloads FlyTo and JumpTo, so Overload picks one by its exact parameter types; if
  // the engine's signature changes, the list here has to change with it.
  names.Via<&KyAGlobeAPI::GetCamera>()
      .Method("FlyAroundCenter", &AroundCenter::Plain)
      .Method("FlyAroundCenter1", &AroundCenter::Clockwise)
      .Method("FlyAroundCenter2", &AroundCenter::WithId)
      .Method("FlyAroundEye", &AroundEye::Plain)
      .Method("FlyAroundEye1", &AroundEye::Clockwise)
      .Method("FlyAroundEye2", &AroundEye::WithId)
      .Method("FlyAroundPosition", &FlyAroundPosition)
      .Method("FlyAroundPosition1", &Camera::FlyAroundPoint)
      .Method("FlyToCameraState", [](Camera& camera, const State& state) { camera.FlyTo(state, 0); })
      .Method("FlyToCameraState1", FB::Overload<const State&, int>(&Camera::FlyTo))
      .Method("FlyToPosition", &FlyToPosition)
      .Method("FlyToPosition1", &FlyToPosition1)
      .Method("FlyToPosition2", FB::Overload<const Point&, Mode, double, double, double, int>(&Camera::FlyTo))
      .Method("JumpToCameraState", FB::Overload<const State&>(&Camera::JumpTo))
      .Method("JumpToPosition", FB::Overload<const Point&, Mode, double>(&Camera::JumpTo))
      .Method("FullExtent", &Camera::FullExtent)
      .Method("PauseFly", &Camera::PauseFly)
      .Method("ContinueFly", &Camera::ContinueFly)
      .Method("StopFly", &Camera::StopFly)
      .Method("PauseCamera", &Camera::PauseCamera)
      .Method("StopCamera", &Camera::StopCamera)
      .Method("IsCameraChanged", &Camera::IsCameraChanged);
}

void KyAGlobeAPI::DeclareCameraSettings(Names& names) {
  using Setting = KyC::KyCameraSphereSetting;
  // Roaming belongs to the window, so it is declared on the names directly, not through a getter.
  names.Property("MouseRoamingEnable", &Engine::IsMouseRoaming, &Engine::SetMouseRoaming);
  names.Via<&KyAGlobeAPI::GetCamera>()
      .Property("CameraState", &Camera::GetCameraState, &Camera::SetCameraState)
      .Property("CameraMode", &Camera::GetCameraMode, &Camera::SetCameraMode)
      .Property("CurFlyID", &Camera::GetFlyID, &Camera::SetFlyID)
      .Property("UnderGroundLocked", &Camera::IsUnderGroundLocked, &Camera::SetUnderGroundLocked);
  // These speeds are kept in an object that the camera hands out, hence a second Via with its own
  // target.
  names.Via<&KyAGlobeAPI::GetSphereSetting>()
      .Property("FlyAlongLineRotateSpeed", &Setting::GetFlyAlongLineRotateSpeed,
                &Setting::SetFlyAlongLineRotateSpeed)
      .Property("FlyAlongLineSpeed", &Setting::GetFlyAlongLineSpeed, &Setting::SetFlyAlongLineSpeed)
      .Property("FlyToPointSpeed", &Setting::GetFlyToPointSpeed, &Setting::SetFlyToPointSpeed);
}
