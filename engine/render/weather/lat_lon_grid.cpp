#include "engine/render/weather/lat_lon_grid.h"

#include <algorithm>
#include <vector>

#include "engine/render/features/symbols/text_block.h"
#include "engine/render/hud/hud_drawing.h"
#include "engine/render/screen_rays.h"
#include "engine/render/shaders/lat_lon_grid.h"
#include "engine/render/weather/coordinate_text.h"

namespace KyC {
namespace {

// From the widest spacing down, in degrees.
constexpr double kSpacings[] = {30, 15, 10, 5, 2, 1, 0.5, 0.25, 0.1, 0.05, 0.02, 0.01, 0.005, 0.002, 0.001};
constexpr double kMetresPerDegree = kPi * kEarthRadius / 180;
constexpr int kMostLabels = 24;          // of each axis
constexpr glm::vec2 kLabelShift{4, -4};  // from the crossing, up and to the right

// The ground's middle in the view: where the screen's centre meets it, or else under the eye.
KyPoint3d MiddleOf(const KyView& view) {
  const std::optional<KyVec3d> ground = view.GroundAt(view.size / 2.0);
  return KyMath::ToPlace(ground ? *ground : view.eye);
}

// Where a place on the ground shows, if it faces the eye.
std::optional<glm::vec2> Seen(const KyView& view, double longitude, double latitude) {
  const KyVec3d world = KyMath::ToWorld({longitude, latitude, 0});
  if (glm::dot(world, view.eye - world) <= 0) return {};
  const std::optional<KyVec2d> pixel = view.Project(world);
  if (!pixel || pixel->x < 0 || pixel->y < 0 || pixel->x > view.size.x || pixel->y > view.size.y) return {};
  return glm::vec2(*pixel);
}

// The degrees between lines for an eye at that height over the ground.
double SpacingFor(double eyeHeight) {
  // The ground in view is about as wide as the eye is high; some five lines should cross it.
  const double wanted = std::max(eyeHeight, 0.0) / kMetresPerDegree / 5;
  for (const double spacing : kSpacings) {
    if (spacing <= wanted) return spacing;
  }
  return kSpacings[std::size(kSpacings) - 1];
}

}  // namespace

KyLatLonGrid::KyLatLonGrid() {
  labelStyle_.SetForeColor({1, 0.95f, 0.75f, 1});
  labelStyle_.SetFontSize(12);
}

void KyLatLonGrid::Draw(KyRenderArgs& args) {
  const double spacing = SpacingFor(args.GetFrame().view.EyeHeight());
  if (lineVisible_) DrawLines(args, spacing);
  if (textVisible_) DrawLabels(args, spacing);
}

void KyLatLonGrid::DrawLines(KyRenderArgs& args, double spacing) const {
  UseScreenRays(args, Shaders::lat_lon_grid, KyDrawState::kTranslucent)
      .Set("eyeAbove", EyeAbove(args.GetFrame().view, 0))
      .Set("spacing", spacing);
  args.GetRenderDevice().DrawSquare();
}

// Each parallel is labelled where it crosses the middle meridian, and each meridian where it crosses the
// middle parallel: the nearest first, and none over one already placed, as lines crowd toward the horizon.
void KyLatLonGrid::DrawLabels(KyRenderArgs& args, double spacing) const {
  const KyView& view = args.GetFrame().view;
  const KyPoint3d middle = MiddleOf(view);
  KyHudDrawing drawing(args, glm::vec2(view.size / 2.0));
  std::vector<std::pair<glm::vec2, glm::vec2>> placed;  // centre and half size
  const auto label = [&](double longitude, double latitude, double degrees, KyAxis axis) {
    const std::optional<glm::vec2> pixel = Seen(view, longitude, latitude);
    if (!pixel) return;
    const KyTextBlock block(args.GetShared<KyFonts>(), DegreesText(degrees, axis, dms_, maxDecimalPlace_),
                            labelStyle_);
    const glm::vec2 half = block.GetHalf();
    const glm::vec2 centre = *pixel + kLabelShift + half * glm::vec2(1, -1);
    const auto overlaps = [&](const auto& other) {
      return glm::all(glm::lessThan(glm::abs(other.first - centre), other.second + half));
    };
    if (std::any_of(placed.begin(), placed.end(), overlaps)) return;
    placed.emplace_back(centre, half);
    drawing.Text(block, centre);
  };
  const double firstLatitude = std::round(middle.y / spacing);
  const double firstLongitude = std::round(middle.x / spacing);
  for (int i = 0; i < kMostLabels; ++i) {
    const int step = i % 2 ? (i + 1) / 2 : -(i / 2);  // 0, 1, -1, 2, -2, …
    const double latitude = (firstLatitude + step) * spacing;
    if (std::abs(latitude) < 90) label(middle.x, latitude, latitude, KyAxis::kLatitude);
    const double longitude = (firstLongitude + step) * spacing;
    if (step != 0) label(longitude, middle.y, longitude, KyAxis::kLongitude);
  }
  drawing.Show(1);
}

}  // namespace KyC
