// The flights that take a feature, a geometry or a line.

#include "engine/render/camera/targets.h"
#include "plugin/features/feature.h"
#include "plugin/features/parted_geometries.h"
#include "plugin/scene/globe.h"

namespace {

using Camera = KyC::KySphereCamera;
using Line = KyC::KyGeoPolyline3D;
using Repeat = Camera::Repeat;

// Features and geometries have the same forms.
template <class Goal>
struct Flights {
  // The full form, in which the two shorter ones end. A goal for which Of finds no target is
  // passed over silently: the camera is not called, and the script is not told.
  static void FlyTo2(Camera& camera, Goal* goal, double heading, double tilt, double distance, int id) {
    if (const auto target = KyC::KyTarget::Of(goal)) camera.FlyTo(*target, heading, tilt, distance, id);
  }
  // Adds the id 0 and nothing else.
  static void FlyTo1(Camera& camera, Goal* goal, double heading, double tilt, double distance) {
    FlyTo2(camera, goal, heading, tilt, distance, 0);
  }
  // Runs through both longer forms: heading 0, tilt 0 and the default distance here, then the id 0
  // in FlyTo1.
  static void FlyTo(Camera& camera, Goal* goal) { FlyTo1(camera, goal, 0, 0, Camera::kDefaultDistance); }

  // Takes only the place and its altitude mode from the target; the script can give a distance,
  // but no heading or tilt.
  static void JumpTo(Camera& camera, Goal* goal, double distance) {
    if (const auto target = KyC::KyTarget::Of(goal)) camera.JumpTo(target->place, target->mode, distance);
  }

  // FlyAroundPoint takes a bare point without an altitude mode, so the ground first resolves the
  // target's place and mode into one. Passing the place alone would lose what its height is
  // measured from.
  static void FlyAround1(Camera& camera, Goal* goal, bool clockwise, double speed, Repeat repeat, int id) {
    const auto target = KyC::KyTarget::Of(goal);
    if (target)
      camera.FlyAroundPoint(camera.GetGround().Resolve(target->place, target->mode), clockwise, speed, repeat,
                            id);
  }
  static void FlyAround(Camera& camera, Goal* goal, bool clockwise, double speed, Repeat repeat) {
    FlyAround1(camera, goal, clockwise, speed, repeat, 0);
  }
};
using ToFeature = Flights<KyC::KyFeature>;
using ToGeometry = Flights<const KyC::KyGeometry>;

// The braces fill the engine's flight options by position. Height, tilt and offset are all
// doubles, and follow and repeat both bools, so two of a kind swapped by mistake would still
// compile.
void FlyAlong2(Camera& camera, const Line& line, double height, double tilt, bool follow, double offset,
               bool repeat, int id) {
  camera.FlyEyeAlongWithLine(line, {height, tilt, follow, offset, repeat}, id);
}

void FlyAlong1(Camera& camera, const Line& line, double height, double tilt, bool follow, double offset,
               bool repeat) {
  FlyAlong2(camera, line, height, tilt, follow, offset, repeat, 0);
}

// The bare values are, in order, height 0, tilt 85, follow on, offset 0 and repeat off; FlyAlong1
// then adds the id 0.
void FlyAlong(Camera& camera, const Line& line) { FlyAlong1(camera, line, 0, 85, true, 0, false); }

}  // namespace

void KyAGlobeAPI::DeclareFlightsToFeatures(Names& names) {
  // The forms that take an id are bound for features and lines, but not for geometries: a script's
  // flight to or around a geometry has the id 0.
  names.Via<&KyAGlobeAPI::GetCamera>()
      .Method("FlyToFeature", &ToFeature::FlyTo)
      .Method("FlyToFeature1", &ToFeature::FlyTo1)
      .Method("FlyToFeature2", &ToFeature::FlyTo2)
      .Method("JumpToFeature", &ToFeature::JumpTo)
      .Method("FlyAroundFeature", &ToFeature::FlyAround)
      .Method("FlyAroundFeature1", &ToFeature::FlyAround1)
      .Method("FlyToGeometry", &ToGeometry::FlyTo)
      .Method("FlyToGeometry1", &ToGeometry::FlyTo1)
      .Method("JumpToGeometry", &ToGeometry::JumpTo)
      .Method("FlyAroundGeometry", &ToGeometry::FlyAround)
      .Method("FlyEyeAlongWithLine", &FlyAlong)
      .Method("FlyEyeAlongWithLine1", &FlyAlong1)
      .Method("FlyEyeAlongWithLine2", &FlyAlong2)
      // It answers nothing and leaves nothing behind, so there is nothing to compute.
      .Method("ComputeGeometryTopPos", [](Camera&, const KyC::KyGeometry*) {});
}
