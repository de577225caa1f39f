/*
 * Turns an arrow style, and the line or pipe that carries the arrows, into ribbons that hold the
 * whole look in their vertices. PaintArrows limits the settings through LookOf, lifts the track
 * onto a pipe if need be, and adds it to the batch's KyArrows. For moving arrows it also notes
 * where they may be seen from. Each draw then passes a clock to the shader and checks whether the
 * eye is in that region, which is what IsAnimated answers until the next draw.
 */
#include "engine/render/features/lines/arrows.h"

#include "engine/render/features/lines/lines.h"
#include "engine/render/features/solids.h"
#include "engine/render/shaders/arrow.h"

namespace KyC {
namespace {

constexpr float kMaxPixels = 400;
constexpr float kMaxMetres = 1e6f;
constexpr float kMaxGap = 1e7f;
constexpr float kMaxSpeed = 1e7f;
constexpr float kMaxOutlineWidth = 32;
constexpr float kFarthest = 1e12f;
constexpr float kPixelsBesideLine = 3;
// The shader's clock starts again after so many seconds, which a float still holds to a quarter millisecond.
constexpr double kClockPeriod = 3600;

struct KyArrowLook {
  glm::u8vec4 color;
  glm::u8vec4 outlineColor;

  std::uint8_t shape;
  std::uint8_t outlineType;
  bool inPixels;
  bool backward;

  float bodyLength;
  float bodyWidth;
  float headLength;
  float headWidth;

  float gap;
  float speed;
  float stepSeconds;
  float outlineWidth;

  float minDistance;
  float maxDistance;
  float clearance;  // pixels from the centre line; 0 on it
  float pipeRadius;

  // These must match the members above in order and size: two colours, four single bytes, then
  // twelve floats in three groups of four.
  static constexpr KyAttribute kAttributes[] = {
      {4, KyAttribute::kUnitByte}, {4, KyAttribute::kUnitByte}, {4, KyAttribute::kUnitByte}, {4}, {4}, {4}};
};

// The arrows are a pattern that the shaders paint on a ribbon, so they move without a rebuild.
class KyArrows : public KyRibbons<KyArrowLook> {
 public:
  void NoteMotion(const KyTrack& track, double maxDistance) {
    // The box grows by the visible distance around every point, so an eye outside it is too far
    // from all of them.
    for (const KyVec3d& point : track) {
      least_ = glm::min(least_, point - maxDistance);
      greatest_ = glm::max(greatest_, point + maxDistance);
    }
  }

  bool IsAnimated() const override { return motionInRange_; }

 private:
  void UseShaders(KyRibbonStage stage, KyRenderArgs& args, float opacity) override {
    const KyRenderArgs::Frame& frame = args.GetFrame();
    // Clamping leaves the eye where it is only if it is inside the box. Until motion is noted the
    // box is inside out, the clamp yields its lowest corner, and the answer is false.
    motionInRange_ = glm::min(glm::max(frame.view.eye, least_), greatest_) == frame.view.eye;
    stage.Use(args, Shaders::arrow, opacity).Set("seconds", std::fmod(frame.seconds, kClockPeriod));
  }

  // The box from within which moving arrows may be seen.
  KyVec3d least_{std::numeric_limits<double>::max()};
  KyVec3d greatest_{std::numeric_limits<double>::lowest()};
  bool motionInRange_ = false;
};

bool RunsBackward(const KyPaint& paint, const KyArrowStyle& style) {
  // The two reasons to turn round cancel out: a reversed style with a field of -1 runs forward. A
  // missing field counts as 0 and changes nothing.
  return style.IsNegtiveDir() != (paint.feature.GetFieldNumber(style.GetDirField()).value_or(0) < 0);
}

float SpeedOf(const KyArrowStyle& style) {
  // NaN would pass through std::clamp unchanged, so it counts as standing still.
  const bool moves = style.IsPlaying() && !std::isnan(style.GetSpeed());
  return moves ? std::clamp(style.GetSpeed(), -kMaxSpeed, kMaxSpeed) : 0;
}

KyArrowLook LookOf(const KyPaint& paint, const KyArrowStyle& style, const KyArrowCarrier& carrier) {
  const auto size = [&](float value) {
    return Limited(value, 0.0f, style.IsUsingPixelLen() ? kMaxPixels : kMaxMetres);
  };
  const auto distance = [](double value) { return Limited(static_cast<float>(value), 0.0f, kFarthest); };
  const bool namedShape =
      style.GetShape() == KyArrowStyle::Shape::kTriangle || style.GetShape() == KyArrowStyle::Shape::kChevron;
  const bool besideLine = !style.IsAlongCenter() && carrier.pipeRadius == 0;
  return {
      .color = ToBytes(paint.Tint(style.GetColor())),
      .outlineColor = ToBytes(paint.Tint(style.GetOutlineColor())),
      .shape = static_cast<std::uint8_t>(namedShape ? style.GetShape() : KyArrowStyle::Shape::kArrow),
      .outlineType = ToByte(style.GetOutlineType()),
      .inPixels = style.IsUsingPixelLen(),
      .backward = RunsBackward(paint, style),
      .bodyLength = size(style.GetBodyLen()),
      .bodyWidth = size(style.GetBodyWidth()),
      .headLength = size(style.GetHeadLen()),
      .headWidth = size(style.GetHeadWidth()),
      .gap = Limited(style.GetGap(), 0.0f, kMaxGap),
      .speed = SpeedOf(style),
      .stepSeconds = static_cast<float>(style.GetTimerInterval() / 1000.0),
      .outlineWidth = style.IsOutlineVisible() ? Limited(style.GetOutlineWidth(), 0.0f, kMaxOutlineWidth) : 0,
      .minDistance = distance(style.GetMinVisibleDistance()),
      .maxDistance = style.GetMaxVisibleDistance() > 0 ? distance(style.GetMaxVisibleDistance()) : kFarthest,
      .clearance = besideLine ? carrier.lineWidth / 2 + kPixelsBesideLine : 0,
      .pipeRadius = static_cast<float>(carrier.pipeRadius),
  };
}

}  // namespace

void PaintArrows(const KyPaint& paint, KyTrack track, const KyArrowStyle& style,
                 const KyArrowCarrier& carrier) {
  const KyArrowLook look = LookOf(paint, style, carrier);
  // Neither length can be negative here, so a sum of 0 means that both are 0.
  if (look.bodyLength + look.headLength == 0) return;
  for (KyVec3d& point : track) {
    // Away from the earth's centre, to the top of a level pipe. For a line the radius is 0 and the
    // point stays.
    if (!style.IsAlongCenter()) point += glm::normalize(point) * carrier.pipeRadius;
    paint.batch.Cover(point, look.inPixels ? 0 : std::max(look.bodyWidth, look.headWidth));
  }

  // A batch draws its drawables in the order of their making, and arrows must cover whatever carries them.
  paint.batch.Get<KySolids>();
  paint.batch.Get<KyLines>();
  auto& arrows = paint.batch.Get<KyArrows>();
  arrows.Add(track, look, {carrier.onGround, carrier.depthTest && style.IsUsingDepthTest()});
  // Without speed the box stays as it was, so arrows that stand still do not make the drawable
  // animated.
  if (look.speed != 0) arrows.NoteMotion(track, look.maxDistance);
}

}  // namespace KyC
