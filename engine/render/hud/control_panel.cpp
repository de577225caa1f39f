/*
 * Lays out a dial and a zoom bar from the window's width, and turns the mouse on them into camera
 * movement. PartAt is the one hit test: it names a part by its lit image, and that name in active_
 * picks both what Operate does and what Draw lights up. A press fixes active_ until the release,
 * so a drag keeps working its part wherever the pointer goes. The compass and knob set the
 * camera's state outright, while the pad and zoom buttons set rates that last until OnMouseUp
 * clears them.
 */
#include "engine/render/hud/control_panel.h"

#include <algorithm>

#include "engine/render/hud/control_panel_layout.h"
#include "engine/render/hud/sprite.h"

namespace KyC {
namespace {

using namespace ControlPanelLayout;
using Image = KyControlPanel::Image;

constexpr double kPanRate = 0.6;
constexpr double kZoomRate = 1.8;
constexpr double kIdleOpacity = 0.8;
constexpr int kClickSlack = 2;

// The distances at the two ends of the knob's track.
constexpr double kNearest = 10;
constexpr double kFarthest = 30'000'000;

KyVec2d DialCenter(const KyRenderArgs& args) {
  return {args.GetCamera().GetView().size.x - kMargin - kDialSize / 2, kMargin + kDialSize / 2};
}

KyVec2d BarCenter(const KyRenderArgs& args) {
  return DialCenter(args) + KyVec2d(0, kDialSize / 2 + kBarGap + kBarHeight / 2);
}

KyVec2d Offset(const KyPoint2i& pixel, const KyVec2d& center) { return KyVec2d(pixel.x, pixel.y) - center; }

// Degrees clockwise from straight up.
double Bearing(const KyVec2d& offset) { return glm::degrees(std::atan2(offset.x, -offset.y)); }

// The track is logarithmic, so equal steps of the knob multiply the distance equally. 10 lies at
// -35, about 17,320 at 0 and 30,000,000 at 35; distances beyond the ends stay at the ends.
double KnobOffsetFor(double distance) {
  const double share = std::log(distance / kNearest) / std::log(kFarthest / kNearest);
  return (std::clamp(share, 0.0, 1.0) - 0.5) * kTrackLength;
}

// The inverse of KnobOffsetFor within the track. Both must share the same ends and length, or the
// knob would jump away from the pointer.
double DistanceFor(double knobOffset) {
  return kNearest * std::pow(kFarthest / kNearest, std::clamp(knobOffset / kTrackLength + 0.5, 0.0, 1.0));
}

std::optional<Image> PartAt(const KyRenderArgs& args, const KyPoint2i& pixel) {
  const KyVec2d onDial = Offset(pixel, DialCenter(args));
  if (glm::length(onDial) <= kPadRadius) {
    // The 45 degrees centre each quarter on its direction. A bearing of -90, to the left, becomes
    // 315 and gives quarter 3, kPadLeftLit; this needs the four pad images to stay in clockwise
    // order from up.
    const int quarter = static_cast<int>(KyMath::WrapTo360(Bearing(onDial) + 45) / 90);
    return static_cast<Image>(Image::kPadUpLit + quarter);
  }
  if (glm::length(onDial) <= kCompassRadius) return Image::kCompassLit;

  const KyVec2d onBar = Offset(pixel, BarCenter(args));
  if (std::abs(onBar.x) > kBarWidth / 2 || std::abs(onBar.y) > kBarHeight / 2) return std::nullopt;
  // The buttons are as high as the bar is wide, so the knob's part is 70 - 28 = 42 pixels either
  // way of the middle.
  if (std::abs(onBar.y) < kBarHeight / 2 - kBarWidth) return Image::kKnobLit;
  return onBar.y < 0 ? Image::kZoomInLit : Image::kZoomOutLit;
}

}  // namespace

void KyControlPanel::SetControlImage(const std::array<KyRawDataPtr, kImageCount>& images) {
  for (size_t i = 0; i < images.size(); ++i) images_[i] = KyTexture(images[i]);
  Changed();
}

bool KyControlPanel::Contains(const KyRenderArgs& args, const KyPoint2i& pixel) const {
  return PartAt(args, pixel).has_value();
}

void KyControlPanel::OnMouseDown(const KyRenderArgs& args, const KyPoint2i& pixel) {
  Change(active_, PartAt(args, pixel));
  // Must come before Operate, which reads press_ for the compass.
  press_ = Press{pixel, args.GetCamera().GetCameraState().heading};
  Operate(args, pixel);
}

void KyControlPanel::OnMouseUp(const KyRenderArgs& args, const KyPoint2i&) {
  KySphereCamera& camera = args.GetCamera();
  camera.Hold({});
  if (active_ == kCompassLit && !press_->dragged) {
    // A click on the ring turns the view back to heading 0 the short way: from 350, the turn is 10
    // degrees and not -350.
    camera.Nudge({.turn = glm::radians(KyMath::WrapTo180(-camera.GetCameraState().heading))}, std::nullopt);
  }
  press_.reset();
}

void KyControlPanel::OnMouseMove(const KyRenderArgs& args, const KyPoint2i& pixel) {
  if (!press_) return Change(active_, PartAt(args, pixel));
  // Once set it stays set, so a drag that returns to its start does not count as a click.
  press_->dragged |= glm::length(Offset(pixel, {press_->pixel.x, press_->pixel.y})) > kClickSlack;
  Operate(args, pixel);
}

void KyControlPanel::Operate(const KyRenderArgs& args, const KyPoint2i& pixel) {
  KySphereCamera& camera = args.GetCamera();
  KyCameraState state = camera.GetCameraState();
  const KyVec2d onDial = Offset(pixel, DialCenter(args));

  if (active_ == kCompassLit) {
    if (!press_->dragged) return;
    // Reckoned from the press and not from the last move, so errors don't add up. Dragging from
    // the top of the ring to its right side lowers the heading by 90.
    state.heading = press_->heading + Bearing(Offset(press_->pixel, DialCenter(args))) - Bearing(onDial);
    camera.Steer(state);
  } else if (active_ == kKnobLit) {
    state.distance = DistanceFor(Offset(pixel, BarCenter(args)).y);
    camera.Steer(state);
  } else if (active_ == kZoomInLit || active_ == kZoomOutLit) {
    camera.Hold({.zoom = active_ == kZoomInLit ? -kZoomRate : kZoomRate});
  } else {
    // Full rate from 12.5 pixels off the centre outwards, less within: 5 pixels give 0.6 * 5 /
    // 12.5 = 0.24. The least divisor also avoids dividing by zero at the centre. Screen y points
    // down, hence the minus.
    camera.Hold(
        {.pan = KyVec2d(onDial.x, -onDial.y) * (kPanRate / std::max(glm::length(onDial), kPadRadius / 2))});
  }
}

void KyControlPanel::Draw(KyRenderArgs& args) {
  const KyCameraState& state = args.GetCamera().GetCameraState();
  // Draws an image, and over it the active one if that is among `first` to `last`.
  const auto draw = [&](Image image, Image first, Image last, KySprite sprite) {
    sprite.opacity = active_ ? 1 : kIdleOpacity;
    DrawSprite(args, images_[image], sprite);
    // An empty active_ compares less than any image, so the first test fails and it is not
    // dereferenced.
    if (active_ >= first && active_ <= last) DrawSprite(args, images_[*active_], sprite);
  };
  draw(kCompass, kCompassLit, kCompassLit, {DialCenter(args), KyVec2d(kDialSize), -state.heading});
  draw(kPad, kPadUpLit, kPadLeftLit, {DialCenter(args), KyVec2d(kDialSize)});
  draw(kZoomBar, kZoomInLit, kZoomOutLit, {BarCenter(args), {kBarWidth, kBarHeight}});
  draw(kKnob, kKnobLit, kKnobLit,
       {BarCenter(args) + KyVec2d(0, KnobOffsetFor(state.distance)), KyVec2d(kKnobSize)});
}

}  // namespace KyC
