/*
 * Draws moving waves over the sea around the eye, with foam from ships and rotors, in one pass
 * over the whole screen. The Add, Update and Remove methods only edit two maps of foams by name;
 * Draw reads them each time, and SetFoam hands the nearest few to the shader as uniforms before
 * the square is drawn. Places reach the shader in metres from the eye along a plane near it, which
 * keeps the numbers small enough for floats. Each frame that draws the waves calls Shown, so the
 * scene goes on drawing while they are in sight.
 */
#include "engine/render/weather/ocean_renderer.h"

#include "engine/render/render_args.h"
#include "engine/render/screen_rays.h"
#include "engine/render/shaders/ocean.h"
#include "engine/render/weather/steady_frame.h"

namespace KyC {
namespace {

constexpr double kFadeHeight = 60'000;  // metres over the sea, from where the waves start to fade
constexpr double kClearHeight = 150'000;
constexpr double kWaveWidth = 40;    // metres
constexpr double kWaveSeconds = 50;  // for the waves to drift a width
// The uniforms of ocean.frag for each foam. A program keeps the names it is given, so they are constants.
constexpr const char* kWakeAt[] = {"wakeAt[0]", "wakeAt[1]", "wakeAt[2]", "wakeAt[3]",
                                   "wakeAt[4]", "wakeAt[5]", "wakeAt[6]", "wakeAt[7]"};
constexpr const char* kWakeSize[] = {"wakeSize[0]", "wakeSize[1]", "wakeSize[2]", "wakeSize[3]",
                                     "wakeSize[4]", "wakeSize[5]", "wakeSize[6]", "wakeSize[7]"};
constexpr const char* kWashes[] = {"washes[0]", "washes[1]", "washes[2]", "washes[3]",
                                   "washes[4]", "washes[5]", "washes[6]", "washes[7]"};
// Follows the length of the name tables, which are indexed by foam, so all three tables and the
// arrays in ocean.frag have to grow together.
constexpr int kMostFoams = static_cast<int>(std::size(kWashes));  // of each kind
constexpr float kFoamReach = 100'000;                             // metres from the eye

// A number that is not finite would reach the shader, and a NaN distance would break the ordering
// that the sort in KeepNearest relies on.
bool IsUsable(const KyPoint3d& place, std::initializer_list<double> numbers) {
  return KyMath::IsFinite(place) &&
         std::all_of(numbers.begin(), numbers.end(), [](double n) { return std::isfinite(n); });
}

// Where a place on the sea lies from the eye, in metres along the plane of the waves.
glm::vec2 FromEye(const KyLocalFrame& plane, const KyView& view, const KyPoint3d& place) {
  // The place's own height is ignored: foam lies at sea level. The subtraction is done in doubles,
  // before the result is narrowed to floats.
  return glm::vec2(AlongFrame(plane, KyMath::ToWorld({place.x, place.y, 0}) - view.eye));
}

// How far from the eye the waves reach: past the horizon while it is near.
double ReachFrom(double height) {
  // The usual approximation for a height that is small beside the earth's radius. From 100 m up
  // the horizon is about 36 km off, so the reach is about 43 km.
  const double horizon = std::sqrt(2 * kEarthRadius * height);
  return std::clamp(std::max(40 * height, 1.2 * horizon), 4000.0, 150'000.0);
}

// Puts first the foams nearest the eye, of those within reach, and answers how many of them ocean.frag takes.
template <class Foam>
int KeepNearest(std::vector<std::pair<float, Foam>>& foams) {
  // A distance here is to the foam's near side, so it is negative when the eye is within the
  // foam's own size.
  std::erase_if(foams, [](const auto& foam) { return foam.first > kFoamReach; });
  const auto kept = foams.begin() + std::min<std::ptrdiff_t>(std::ssize(foams), kMostFoams);
  // Only the kept ones need to be in order. With 20 foams in reach, the 8 nearest come first and
  // the rest stay unsorted.
  std::partial_sort(foams.begin(), kept, foams.end(),
                    [](const auto& a, const auto& b) { return a.first < b.first; });
  return static_cast<int>(kept - foams.begin());
}

}  // namespace

bool KyOceanRenderer::AddShipWake(const KyString& name, const KyPoint3d& position, bool shown, double heading,
                                  double speed, double length, double width) {
  // Asked before the assignment, which makes the entry if there is none. A known name has its wake
  // replaced as a whole, and the answer is then false.
  const bool added = !wakes_.contains(name);
  wakes_[name] = {position, shown, heading, speed, length, width};
  Changed();
  return added;
}

void KyOceanRenderer::UpdateShipWake(const KyString& name, const KyPoint3d& position) {
  // Moves the wake only; its heading, speed and size stay as they were added. An unknown name is
  // ignored.
  if (const auto found = wakes_.find(name); found != wakes_.end()) Change(found->second.position, position);
}

bool KyOceanRenderer::RemoveShipWake(const KyString& name) { return Remove(wakes_, name); }

void KyOceanRenderer::RemoveAllShipWake() { RemoveAll(wakes_); }

bool KyOceanRenderer::AddRotorWash(const KyString& name, const KyPoint3d& position, double radius,
                                   int strength) {
  const bool added = !washes_.contains(name);
  washes_[name] = {position, radius, strength};
  Changed();
  return added;
}

void KyOceanRenderer::UpdateRotorWash(const KyString& name, const KyPoint3d& position, double radius) {
  const auto found = washes_.find(name);
  if (found == washes_.end()) return;
  Change(found->second.position, position);
  Change(found->second.radius, radius);
}

bool KyOceanRenderer::RemoveRotorWash(const KyString& name) { return Remove(washes_, name); }

void KyOceanRenderer::RemoveAllRotorWash() { RemoveAll(washes_); }

void KyOceanRenderer::Draw(KyRenderArgs& args) {
  const KyRenderArgs::Frame& frame = args.GetFrame();
  const KyView& view = frame.view;
  const double height = view.EyeHeight();
  // From kClearHeight up the strength would be 0. Leaving here also skips Shown, so waves out of
  // sight ask for no further frames.
  if (height <= 0 || height >= kClearHeight) return;
  KyRenderDevice& device = args.GetRenderDevice();
  const KyLocalFrame plane = SteadyFrameNear(view.eye, 5);
  // In wave widths, not metres: after 50 seconds the pattern has moved one width along the first
  // axis and a third of one along the second. Only the fraction of the eye's place in the waves is
  // passed on, since the pattern repeats and the whole widths would cost a float its precision.
  const KyVec2d drift(frame.seconds / kWaveSeconds, frame.seconds / kWaveSeconds / 3);
  KyProgram& program =
      UseScreenRays(args, Shaders::ocean, KyDrawState::kOverlay)
          .Set("eyeAbove", EyeAbove(view, 0))
          .Set("east", glm::vec3(plane.east))
          .Set("north", glm::vec3(plane.north))
          .Set("waveWidth", kWaveWidth)
          .Set("eyeInWaves", glm::vec2(glm::fract(AlongFrame(plane, view.eye) / kWaveWidth - drift)))
          .Set("reach", ReachFrom(height))
          .Set("strength", 1 - glm::smoothstep(kFadeHeight, kClearHeight, height))
          .Set("light", glm::vec3(frame.light))
          .Set("picture", device.GetSceneBkTexture(), 0)
          .Set("normals", device.GetWaterNormalTexture(), 1);
  SetFoam(program, view, plane, frame.seconds);
  device.DrawSquare();
  Shown();
}

// The foams nearest the eye, as ocean.frag takes them: places are metres from the eye along the waves' plane.
void KyOceanRenderer::SetFoam(KyProgram& program, const KyView& view, const KyLocalFrame& plane,
                              double seconds) const {
  // Points into the map rather than copying, which holds because nothing changes wakes_ before the
  // uniforms are set.
  std::vector<std::pair<float, const ShipWake*>> wakes;
  for (const auto& [name, wake] : wakes_) {
    if (!wake.shown || !IsUsable(wake.position, {wake.heading, wake.speed, wake.length, wake.width}))
      continue;
    // Ranked by how near the wake may come, not by where the ship is: one 500 m long and 2,000 m
    // off counts as 1,500.
    wakes.emplace_back(glm::length(FromEye(plane, view, wake.position)) - std::max(wake.length, 0.0), &wake);
  }
  const int wakeCount = KeepNearest(wakes);
  for (int i = 0; i < wakeCount; ++i) {
    const ShipWake& wake = *wakes[i].second;
    const double heading = glm::radians(wake.heading);
    // The width divides the phase below, so it must not be zero.
    const double width = std::max(wake.width, 0.1);
    // The foam is at full strength from a speed of 8, in either direction; a speed of 4 gives 0.5.
    // The last number is the phase: at speed 10 and width 10 it is 5 after 100 seconds. It wraps
    // at 64 so that a float still holds it finely after a long run.
    program
        .Set(kWakeAt[i], glm::vec4(FromEye(plane, view, wake.position), std::sin(heading), std::cos(heading)))
        .Set(kWakeSize[i],
             glm::vec4(std::max(wake.length, 0.0), width, std::clamp(std::abs(wake.speed) / 8, 0.0, 1.0),
                       std::fmod(seconds * wake.speed / width / 20, 64.0)));
  }
  // Set even when it is 0, as the program may still hold the wakes of an earlier frame.
  program.Set("wakeCount", static_cast<float>(wakeCount));

  std::vector<std::pair<float, const RotorWash*>> washes;
  for (const auto& [name, wash] : washes_) {
    if (!IsUsable(wash.position, {wash.radius})) continue;
    washes.emplace_back(glm::length(FromEye(plane, view, wash.position)) - std::max(wash.radius, 0.0), &wash);
  }
  const int washCount = KeepNearest(washes);
  for (int i = 0; i < washCount; ++i) {
    const RotorWash& wash = *washes[i].second;
    // Strength is a percentage: 50 becomes 0.5, and 250 is held to 1.
    program.Set(kWashes[i], glm::vec4(FromEye(plane, view, wash.position), std::max(wash.radius, 0.1),
                                      std::clamp(wash.strength, 0, 100) / 100.0));
  }
  program.Set("washCount", static_cast<float>(washCount));
}

}  // namespace KyC
