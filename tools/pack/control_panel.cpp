/*
 * Draws a compass ring, a round pad, a zoom bar and a knob as separate icons. Shape functions
 * answer signed distances, picture functions lay coloured fills over each other with Compose, and
 * PaintControlPanel hands these to Studio::Icon. Points are CSS pixels from the image's centre
 * with y downward, so up is negative.
 */
#include "engine/common/pack_images.h"
#include "engine/render/hud/control_panel_layout.h"
#include "tools/pack/shapes.h"
#include "tools/pack/studio.h"

namespace {

using namespace KyC::PackImages;
namespace Layout = KyC::ControlPanelLayout;

constexpr float kCompassRadius = Layout::kCompassRadius;
constexpr float kPadRadius = Layout::kPadRadius;
constexpr float kButtonRadius = Layout::kBarWidth / 2 - 1;
// From the bar's centre to the centre of each round end: a bar 20 wide and 100 high would give 40.
constexpr float kButtonOffset = (Layout::kBarHeight - Layout::kBarWidth) / 2;
constexpr float kHalfTrack = Layout::kTrackLength / 2;

constexpr glm::vec4 kGlass(0.06f, 0.09f, 0.15f, 0.8f);
constexpr glm::vec4 kRim(1, 1, 1, 0.35f);
constexpr glm::vec4 kInk(1, 1, 1, 0.95f);
constexpr glm::vec4 kLit(0.2f, 0.55f, 1, 0.9f);
constexpr glm::vec4 kNorth(0.93f, 0.26f, 0.21f, 1);

// Repeats the upper sector of `degrees` all the way round.
glm::vec2 Folded(glm::vec2 point, float degrees) {
  // The angle runs clockwise from up and is rounded to the nearest step, then undone. With steps
  // of 90, (10, 0) lies at 90 and comes back as (0, -10), so a shape drawn at the top shows on
  // four sides.
  return Turned(point, std::round(glm::degrees(std::atan2(point.x, -point.y)) / degrees) * degrees);
}

glm::vec4 Compass(glm::vec2 point, glm::vec4 ground) {
  const float middle = (kCompassRadius + kPadRadius) / 2 + 1;
  // The ring's outer edge falls on kCompassRadius and its inner edge on kPadRadius + 2, which
  // keeps a gap to the pad's disc.
  const float ring = Outline(Disc(point, middle), 2 * (kCompassRadius - middle));
  const float ticks = Stroke(Folded(point, 30), {{0, -middle - 1.5f}, {0, -middle + 1.5f}}, 1.2f);
  const glm::vec2 atNorth = point + glm::vec2(0, middle);
  const float letter = Stroke(atNorth, {{-2.4f, 3.2f}, {-2.4f, -3.2f}, {2.4f, 3.2f}, {2.4f, -3.2f}}, 1.5f);
  // Later fills cover earlier ones, so the red disc hides the tick at north.
  return Compose({{ring, ground},
                  {Outline(ring, 1), kRim},
                  {ticks, kInk * 0.85f},
                  {Disc(atNorth, 7.5f), kNorth},
                  {letter, kInk}});
}

float Chevron(glm::vec2 point) { return Stroke(point, {{-4.5f, -12.5f}, {0, -17}, {4.5f, -12.5f}}, 2); }

glm::vec4 Pad(glm::vec2 point) {
  const float disc = Disc(point, kPadRadius - 1);
  return Compose(
      {{disc, kGlass}, {Outline(disc, 1), kRim}, {Chevron(Folded(point, 90)), kInk}, {Disc(point, 2), kRim}});
}

glm::vec4 PadUpLit(glm::vec2 point) {
  // The larger distance gives the overlap of disc and upper quarter. The factor 0.7, about 1 /
  // sqrt(2), makes the sum a true distance, so slanted edges soften like round ones: (3, -10)
  // gives -4.9, inside.
  const float quarter = std::max(Disc(point, kPadRadius - 1.5f), (std::abs(point.x) + point.y) * 0.7f);
  return Compose({{quarter, kLit}, {Chevron(point), kInk}});
}

// `side` is -1 for the upper button, which zooms in, and 1 for the lower.
glm::vec2 OnButton(glm::vec2 point, float side) { return point - glm::vec2(0, side * kButtonOffset); }

float ZoomSign(glm::vec2 point, float side) {
  const glm::vec2 at = OnButton(point, side);
  // Folding repeats the upper half of the stroke on four sides, a plus; a quarter turn alone lays
  // it flat, a minus.
  return Stroke(side < 0 ? Folded(at, 90) : Turned(at, 90), {{0, -5}, {0, 5}}, 2);
}

glm::vec4 ZoomBar(glm::vec2 point) {
  const float bar = Stroke(point, {{0, -kButtonOffset}, {0, kButtonOffset}}, 2 * kButtonRadius);
  const float track = Stroke(point, {{0, -kHalfTrack}, {0, kHalfTrack}}, 2);
  return Compose({{bar, kGlass},
                  {Outline(bar, 1), kRim},
                  {track, kRim},
                  {ZoomSign(point, -1), kInk},
                  {ZoomSign(point, 1), kInk}});
}

glm::vec4 ZoomLit(glm::vec2 point, float side) {
  return Compose({{Disc(OnButton(point, side), kButtonRadius - 1), kLit}, {ZoomSign(point, side), kInk}});
}

}  // namespace

void PaintControlPanel(const Studio& studio) {
  using glm::vec2;
  const vec2 dial(Layout::kDialSize);
  studio.Icon(kCompass, dial, [](vec2 point) { return Compass(point, kGlass); });
  studio.Icon(kCompassLit, dial, [](vec2 point) { return Compass(point, kLit); });
  studio.Icon(kPad, dial, &Pad);
  float degrees = 0;
  // The names must run clockwise from up, since each pass turns the lit quarter 90 degrees
  // further.
  for (const char* name : {kPadUpLit, kPadRightLit, kPadDownLit, kPadLeftLit}) {
    studio.Icon(name, dial, [&](vec2 point) { return PadUpLit(Turned(point, degrees)); });
    degrees += 90;
  }

  const vec2 bar(Layout::kBarWidth, Layout::kBarHeight);
  studio.Icon(kZoomBar, bar, &ZoomBar);
  studio.Icon(kZoomInLit, bar, [](vec2 point) { return ZoomLit(point, -1); });
  studio.Icon(kZoomOutLit, bar, [](vec2 point) { return ZoomLit(point, 1); });

  const vec2 knob(Layout::kKnobSize);
  studio.Icon(kKnob, knob, [](vec2 point) { return Compose({{Disc(point, 6), glm::vec4(1)}}); });
  studio.Icon(kKnobLit, knob, [](vec2 point) {
    return Compose({{Disc(point, 8), kLit}, {Disc(point, 4.5f), kInk}});
  });
}
