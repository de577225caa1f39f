#pragma once

#include <functional>
#include <memory>

#include "engine/common/calendar_time.h"
#include "engine/common/camera_state.h"
#include "engine/common/stream.h"
#include "engine/common/tracked.h"
#include "engine/render/animation/ani_stage.h"

namespace KyC {

class KyExtrudeStyle;
class KyStyle;

// What a time line animates: a layer, a terrain, the scene, a feature, the camera, the sun, a sound or a
// group of these. Effects change an object through the operations below; each kind does those that suit it
// and ignores the rest.
class KyAniObject : public KyTracked {
 public:
  using Family = KyAniObject;
  enum class Type {
    kLayer = 1,
    kTerrain = 2,
    kScene = 3,
    kFeature = 4,
    kCamera = 5,
    kSun = 6,
    kAudio = 7,
    kGroup = 8,
  };

  // Null for a number that is no kind's.
  static std::unique_ptr<KyAniObject> Create(Type type);
  // A copy of whatever kind it is; null for null.
  static std::unique_ptr<KyAniObject> CloneAniObject(const KyAniObject* object);

  virtual Type GetType() const = 0;
  virtual std::unique_ptr<KyAniObject> Clone() const = 0;
  virtual void Save(KyStream& stream) const = 0;
  virtual void Load(const KyStream& stream) = 0;

  // After loading: finds the scene's layer, terrain or feature that the saved ids name.
  virtual void Resolve(const KyAniStage&) {}
  // Told when the page that animates it starts or stops playing.
  virtual void SetAniPlaying(bool) {}

  // The objects that an effect on this one reaches: itself, or a group's members.
  virtual void ForEachTarget(const std::function<void(KyAniObject&)>& visit) { visit(*this); }

  virtual void AnimateVisible(bool, KyAniStage&) {}
  // Longitude and latitude in degrees, height in metres.
  virtual void AnimatePosition(const KyPoint3d&, KyAniStage&) {}
  // Degrees about x, y and z.
  virtual void AnimateRotation(const KyPoint3d&, KyAniStage&) {}
  // Degrees clockwise from north, for what follows a route.
  virtual void AnimateHeading(double, KyAniStage&) {}
  virtual void AnimateScale(const KyPoint3d&, KyAniStage&) {}
  // 0 is clear, 1 opaque.
  virtual void AnimateOpacity(double, KyAniStage&) {}
  virtual void AnimateTime(const KyTime&, KyAniStage&) {}
  virtual void AnimateStyle(const KyStyle&, KyAniStage&) {}
  virtual void AnimateExtrudeStyle(const KyExtrudeStyle&, KyAniStage&) {}
  // How many times the heights of the ground are drawn.
  virtual void AnimateTerrainExtrusion(double, KyAniStage&) {}
  // The share of a line that is drawn, from its start.
  virtual void AnimateLineGrowth(double, KyAniStage&) {}
  // The share of a body that is drawn, from its foot, under a plane tilted by the angle in degrees.
  virtual void AnimateClipGrowth(double, float, KyAniStage&) {}
  virtual void AnimateCamera(const KyCameraState&, KyAniStage&) {}
  // The seconds into whatever plays by itself: a dynamic geometry's route.
  virtual void AnimatePlay(double, KyAniStage&) {}
};

}  // namespace KyC
