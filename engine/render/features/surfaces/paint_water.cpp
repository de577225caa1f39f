/*
 * Paints water as sheets through the resolved rings, with waves that the shader moves over them.
 * Waves takes its settings from the geometry once, replacing values that would upset the
 * arithmetic, and serves all rings of that water. On drawing, it turns the frame's eye and time
 * into wave coordinates, reduced in double precision before they become floats.
 */
#include "engine/render/features/image_textures.h"
#include "engine/render/features/surfaces/paint_polygon.h"
#include "engine/render/features/surfaces/paint_surfaces.h"
#include "engine/render/features/surfaces/sheets.h"
#include "engine/render/shaders/water.h"

namespace KyC {
namespace {

// In wave widths. Everything that water.frag samples repeats after it, so floats need hold no more.
constexpr double kWavePeriod = 2048;
// The width is a divisor, so it must stay above zero.
constexpr float kMinWaveWidth = 0.01f;
constexpr float kMaxWaveWidth = 1e7;

// A position of 5000 widths becomes 904, which a float holds far more finely.
glm::vec2 WithinPeriod(const KyVec2d& widths) { return glm::mod(widths, kWavePeriod); }

// Clamping would let a NaN through, and a NaN is not even equal to itself, which would spoil the
// comparison of Waves.
float FiniteOrZero(float value) { return std::isfinite(value) ? value : 0; }

// The way through bytes leaves each channel between 0 and 1, with full opacity exactly 1, as
// IsOpaque needs.
glm::vec4 Clamped(const KyColor3& color) { return glm::vec4(ToBytes(color)) / 255.0f; }

// Waves lie in a plane near the eye, which serves all waters alike. It must not follow the eye's every move.
KyLocalFrame WavePlaneFor(const KyVec3d& eye) {
  constexpr double kCellDegrees = glm::degrees(0.1);
  const KyPoint3d place = KyMath::ToPlace(eye);
  // Rounds to a grid of about 5.73 degrees: an eye at longitude 10 gets the plane at 11.46 and
  // keeps it until it is nearer to another grid line.
  const KyVec2d middle = glm::round(KyVec2d(place.x, place.y) / kCellDegrees) * kCellDegrees;
  return KyMath::FrameAt(middle.x, middle.y);
}

class Waves {
 public:
  struct Vertex {
    KySplitPosition position;
    static constexpr KyAttribute kAttributes[] = {{3}, {3}};
  };

  Waves(const KyPaint& paint, const KyGeoWater& water)
      : width_(std::clamp(FiniteOrZero(water.GetWaveWidth()), kMinWaveWidth, kMaxWaveWidth)),
        interval_(std::max(water.GetTimerInterval(), 0) / 1000.0),
        waterColor_(Clamped(paint.Tint(water.GetWaterColor()))),
        reflectColor_(Clamped(paint.Tint(water.GetReflectColor()))),
        refractColor_(Clamped(paint.Tint(water.GetRefractColor()))),
        switches_(water.GetLightType() != KyGeoWater::kUnlit,
                  water.GetLightType() != KyGeoWater::kUnlit && water.GetLightType() != KyGeoWater::kMatte,
                  water.IsReflectSky(), water.IsUseWaveLOD()),
        normals_(KyImageTextures::Get(paint.args, water.GetWaveNormalImage(), KyTexture::Wrap::kBoth)),
        ripples_(KyImageTextures::Get(paint.args, water.GetWaveDuDvImage(), KyTexture::Wrap::kBoth)) {
    // Otherwise the speed stays zero, and the water does not count as animated.
    if (water.IsPlaying())
      speed_ = {FiniteOrZero(water.GetWaveSpeedX()), FiniteOrZero(water.GetWaveSpeedY())};
  }

  // Compares settings by value but textures by object.
  bool operator==(const Waves&) const = default;
  bool IsOpaque() const { return waterColor_.a == 1; }
  bool IsAnimated() const { return speed_ != KyVec2d(0); }

  void Use(KyRenderArgs& args, const KyDrawState& state, float opacity) const {
    KyRenderDevice& device = args.GetRenderDevice();
    const KyVec3d& eye = args.GetFrame().view.eye;
    const KyLocalFrame plane = WavePlaneFor(eye);
    const KyVec2d eyeInPlane(glm::dot(eye, plane.east), glm::dot(eye, plane.north));
    // Eye and drift are both divided by the wave width, so that they share the shader's unit.
    // Where the water has no image of its own, the device's texture stands in.
    UseWorldShader(args, Shaders::water, state, opacity)
        .Set("east", glm::vec3(plane.east))
        .Set("north", glm::vec3(plane.north))
        .Set("waveWidth", width_)
        .Set("eyeInWaves", WithinPeriod(eyeInPlane / width_))
        .Set("drift", WithinPeriod(speed_ * LastStepBefore(args.GetFrame().seconds) / width_))
        .Set("waterColor", waterColor_)
        .Set("reflectColor", reflectColor_)
        .Set("refractColor", refractColor_)
        .Set("switches", switches_)
        .Set("normals", normals_ ? *normals_ : device.GetWaterNormalTexture(), 0)
        .Set("ripples", ripples_ ? *ripples_ : device.GetWaterDuDvTexture(), 1);
  }

 private:
  // Makes the waves move in steps: with an interval of 0.5, second 3.7 still shows 3.5. An
  // interval of 0 lets them flow smoothly.
  double LastStepBefore(double seconds) const {
    return interval_ > 0 ? std::floor(seconds / interval_) * interval_ : seconds;
  }

  KyVec2d speed_{0};
  double width_;
  double interval_;
  glm::vec4 waterColor_;
  glm::vec4 reflectColor_;
  glm::vec4 refractColor_;
  glm::vec4 switches_;  // as water.frag lists them
  std::shared_ptr<KyTexture> normals_;
  std::shared_ptr<KyTexture> ripples_;
};

}  // namespace

void PaintWater(const KyPaint& paint, const KyGeoWater& water) {
  const Waves waves(paint, water);
  const auto* style = paint.StyleAs<KyPolygonStyle3D>();
  for (const KyRings& rings : RingsOf(water)) {
    const KyPatch patch = PatchIn(ResolveRings(paint, rings), KyFit::kClose);
    KySheets<Waves>::Add(paint.batch, waves, KyPlacement(paint, waves.IsOpaque()), patch,
                         [&](size_t i) { return Waves::Vertex{patch.points[i]}; });
    // Without a polygon style there is no outline. The rings go in as given, not resolved like
    // those of the patch.
    if (style) PaintOutlines(paint, rings, *style);
  }
}

}  // namespace KyC
