#include "engine/render/weather/precipitation.h"

#include <random>

#include "engine/render/render_args.h"
#include "engine/render/shaders/precipitation.h"
#include "engine/render/weather/steady_frame.h"

namespace KyC {
namespace {

constexpr double kClearHeight = 3000;  // metres over the ground, from where nothing falls in view

// How each kind falls. Lengths are in metres.
struct Fall {
  int count;
  double box;       // the side of the cube round the eye that the drops fill
  double speed;     // metres a second
  float streak;     // the length of a drop's trace
  float size;       // of a flake, in metres
  glm::vec4 color;  // straight alpha
};

constexpr Fall kRain{9000, 40, 9, 0.9f, 0, {0.72f, 0.78f, 0.86f, 0.55f}};
constexpr Fall kSnow{9000, 30, 1.2, 0, 0.09f, {1, 1, 1, 0.9f}};

// Each drop has a place in the unit cube, and a top and a bottom end for a streak.
struct Drop {
  glm::vec3 seed;
  float end;
  static constexpr KyAttribute kAttributes[] = {{3}, {1}};
};

std::vector<Drop> Scatter(const Fall& fall, bool streaks) {
  std::minstd_rand generator(7);
  std::uniform_real_distribution<float> unit(0, 1);
  std::vector<Drop> drops;
  for (int i = 0; i < fall.count; ++i) {
    const glm::vec3 seed(unit(generator), unit(generator), unit(generator));
    drops.push_back({seed, 0});
    if (streaks) drops.push_back({seed, 1});
  }
  return drops;
}

// Where the eye is in the cube's repeating grid, and how far the drops have fallen, in boxes.
glm::vec3 Offset(const KyView& view, const KyLocalFrame& frame, const Fall& fall, double seconds) {
  const KyVec3d eye(glm::dot(view.eye, frame.east), glm::dot(view.eye, frame.north),
                    glm::dot(view.eye, frame.up) + fall.speed * seconds);
  return glm::vec3(glm::fract(eye / fall.box));
}

// The share of the fall that is seen from that height over the ground. Under the ground, nothing falls.
double ShownAt(double eyeHeight) {
  return eyeHeight < 0 ? 0 : std::clamp(1 - eyeHeight / kClearHeight, 0.0, 1.0);
}

}  // namespace

void KyPrecipitation::Draw(KyRenderArgs& args) {
  const KyRenderArgs::Frame& frame = args.GetFrame();
  const double shown = ShownAt(frame.view.EyeHeight());
  if (shown <= 0) return;
  const bool rain = kind_ == Kind::kRain;
  const Fall& fall = rain ? kRain : kSnow;
  KyRenderDevice& device = args.GetRenderDevice();
  if (!drops_.IsValid()) {
    drops_ = KyMesh(device.GetContext(), rain ? KyMesh::Primitive::kLines : KyMesh::Primitive::kPoints,
                    Scatter(fall, rain));
  }
  // The drops keep their places in a grid of cubes that neither turns nor moves with the eye.
  const KyLocalFrame axes = SteadyFrameNear(frame.view.eye, 5);
  device.Use(Shaders::precipitation, KyDrawState::kTranslucent)
      .Set("eyeToClip", frame.view.EyeToClip())
      .Set("east", glm::vec3(axes.east))
      .Set("north", glm::vec3(axes.north))
      .Set("up", glm::vec3(axes.up))
      .Set("offset", Offset(frame.view, axes, fall, frame.seconds))
      .Set("box", fall.box)
      .Set("streak", fall.streak)
      .Set("flakeSize", fall.size * frame.view.focalLength * device.GetPixelRatio())
      .Set("wobble", rain ? 0.0f : 0.04f)
      .Set("seconds", std::fmod(frame.seconds, 1000.0))
      .Set("color", fall.color * glm::vec4(1, 1, 1, shown));
  drops_.Draw();
  Shown();
}

}  // namespace KyC
