#pragma once

#include <deque>
#include <memory>

#include "engine/device/camera.h"
#include "engine/render/camera/circling_flight.h"
#include "engine/render/camera/glide.h"
#include "engine/render/camera/line_flight.h"

namespace KyC {

class KyGeometry;
struct KyTarget;

// The camera of a globe: a camera state, moved by flights and by the person.
// A jump or a flight stops the flight before it. One with a number that is not finite changes nothing.
class KySphereCamera : public KyCamera {
 public:
  using Repeat = KyFlyParam::KyEnumFlyRepeatType;

  // From how far a flight looks at its goal when no one says otherwise.
  static constexpr double kDefaultDistance = 100;

  // What the person's input does to a flight.
  enum class ClickBlock { kStops = 0, kPauses = 1, kIgnored = 2 };

  explicit KySphereCamera(const Platform::Window& window) : window_(window) {}

  const KyCameraState& GetCameraState() const { return state_; }
  void SetCameraState(const KyCameraState& state) { JumpTo(state); }

  // The first view, which does not count as a move.
  void StartAt(const KyCameraState& state) { Change(state_, Admit(state).value_or(state_)); }

  void JumpTo(const KyCameraState& state);
  // Keeps heading and tilt.
  void JumpTo(const KyPoint3d& place, AltitudeMode mode, double distance);

  void FlyTo(const KyCameraState& state, int flightId);
  void FlyTo(const KyPoint3d& place, AltitudeMode mode, double heading, double tilt, double distance,
             int flightId);
  // Asked for the default view, straight down with north up, it ends in the target's own view if that has
  // one.
  void FlyTo(const KyTarget& target, double heading, double tilt, double distance, int flightId);
  void FlyAroundCenter(bool clockwise, double degreesPerSecond, Repeat repeat, int flightId);
  void FlyAroundEye(bool clockwise, double degreesPerSecond, Repeat repeat, int flightId);
  // Flies to the place first, keeping distance, tilt and heading.
  void FlyAroundPoint(const KyPoint3d& place, bool clockwise, double degreesPerSecond, Repeat repeat,
                      int flightId);
  // Flies to the start of the line first.
  void FlyEyeAlongWithLine(const KyGeometry& line, const KyLineFlightParam& param, int flightId);

  // Flies out until the whole earth shows, north up.
  void FullExtent() { FlyTo(GetFullExtent(), 0); }
  KyCameraState GetFullExtent() const;

  void PauseFly() { paused_ = true; }
  void ContinueFly();
  void StopFly() { EndFlight(false); }
  // These two also end the glide that follows the person's input.
  void PauseCamera();
  void StopCamera();

  int GetFlyID() const { return flightId_; }
  void SetFlyID(int id) { flightId_ = id; }
  bool IsUnderGroundLocked() const { return underGroundLocked_; }
  void SetUnderGroundLocked(bool locked);
  KyCameraSphereSetting* GetSphereSetting() { return &setting_; }
  ClickBlock GetClickBlock() const { return clickBlock_; }
  void SetClickBlock(ClickBlock clickBlock) { clickBlock_ = clickBlock; }

  // The person's input. Each first makes a flight give way, and does nothing if it will not.
  bool GiveWay();
  void Steer(const KyCameraState& state);
  void Nudge(const KyPush& push, std::optional<KyVec2d> anchor);
  void Hold(const KyPush& rate);

  // Moves on by the time since the last call.
  void Update();

 protected:
  KyPose GetPose() const override;

 private:
  // Nothing for a state that is not finite.
  std::optional<KyCameraState> Admit(const KyCameraState& state) const;
  void MoveTo(const KyCameraState& state);

  void Circle(KyCirclingFlight::Pivot pivot, bool clockwise, double degreesPerSecond, Repeat repeat,
              int flightId);
  void BeginFlight(std::unique_ptr<KyFlight> leg, int flightId);
  void AdvanceFlight(double seconds);
  void EndFlight(bool arrived);
  bool IsFlying() const { return !legs_.empty() && !paused_; }

  const Platform::Window& window_;
  KyCameraState state_;
  KyCameraSphereSetting setting_;
  bool underGroundLocked_ = true;
  ClickBlock clickBlock_ = ClickBlock::kStops;

  std::deque<std::unique_ptr<KyFlight>> legs_;
  int flightId_ = 0;
  bool paused_ = false;
  KyGlide glide_;
  double updatedAt_ = 0;
  double movedAt_ = 0;
  KyGroundShape::Version groundVersion_ = KyGroundShape::Sphere().GetVersion();
  std::uint64_t heightChanges_ = 0;
};

}  // namespace KyC
