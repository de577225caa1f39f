/*
 * Works out the direction to the sun and draws it on a square over the screen. A moment becomes
 * the place where the sun is overhead, and up at that place is the direction sought. Without a
 * moment, the direction hangs on the view alone. Draw takes the light from the frame and does not
 * call GetDirection.
 */
#include "engine/render/sky/sun_renderer.h"

#include <chrono>

#include "engine/common/sphere_math.h"
#include "engine/render/screen_rays.h"
#include "engine/render/shaders/sun.h"

namespace KyC {
namespace {

// Where the sun stands overhead at that moment, to a fraction of a degree (the Astronomical Almanac's low
// precision formulae).
KyPoint3d SubsolarPoint(std::chrono::system_clock::time_point when) {
  using Days = std::chrono::duration<double, std::ratio<86400>>;
  constexpr std::chrono::sys_days kJ2000 = std::chrono::year(2000) / 1 / 1;
  const double days = Days(when - kJ2000).count() - 0.5;  // from noon
  const double anomaly = glm::radians(357.529 + 0.98560028 * days);
  const double meanLongitude = 280.459 + 0.98564736 * days;
  const double longitude =
      glm::radians(meanLongitude + 1.915 * std::sin(anomaly) + 0.020 * std::sin(2 * anomaly));
  const double obliquity = glm::radians(23.439 - 0.00000036 * days);
  // atan2 keeps the quadrant, as the longitude runs through the full circle.
  const double rightAscension = std::atan2(std::cos(obliquity) * std::sin(longitude), std::cos(longitude));
  const double declination = std::asin(std::sin(obliquity) * std::sin(longitude));
  const double siderealTime = 280.46061837 + 360.98564736629 * days;
  // The sidereal angle grows by about 361 degrees a day, so the difference must be wrapped. At
  // noon on 1 January 2000, days is 0, and -78.7 - 280.5 wraps to 0.8 degrees east, at latitude
  // -23.0.
  return {std::remainder(glm::degrees(rightAscension) - siderealTime, 360.0), glm::degrees(declination), 0};
}

std::chrono::sys_seconds ToClockTime(const KyTime& time) {
  const double seconds = SecondsSince1970(time.GetYear(), time.GetMonth(), time.GetDay(), time.GetHour(),
                                          time.GetMinute(), time.GetSecond());
  return std::chrono::sys_seconds{std::chrono::seconds{std::llround(seconds)}};
}

// From high over the viewer's left shoulder, wherever on the earth they are.
KyVec3d OverTheShoulder(const KyView& view) {
  const KyVec3d up = glm::normalize(view.eye);
  // The cross product points ahead along the ground, so taking it away puts the light behind the
  // viewer.
  return glm::normalize(up - 0.7 * view.right - 0.4 * glm::cross(up, view.right));
}

}  // namespace

void KySunRenderer::SetAnimatedTime(const KyTime& time) { Change(animatedTime_, ToClockTime(time)); }

KyVec3d KySunRenderer::GetDirection(const KyView& view) const {
  if (!IsVisible()) return OverTheShoulder(view);
  // Tested before realTime_, so an animated time holds even with the clock switched off.
  if (animatedTime_) return KyMath::UpAt(SubsolarPoint(*animatedTime_));
  if (!realTime_) return OverTheShoulder(view);
  return KyMath::UpAt(SubsolarPoint(std::chrono::system_clock::now()));
}

void KySunRenderer::Draw(KyRenderArgs& args) {
  UseScreenRays(args, Shaders::sun, KyDrawState::kTranslucent).Set("sun", glm::vec3(args.GetFrame().light));
  args.GetRenderDevice().DrawSquare();
}

}  // namespace KyC
