#include "engine/globe/measure_tool.h"

#include <algorithm>

#include "engine/globe/window.h"

namespace KyC {

KyMeasureTool::~KyMeasureTool() {
  if (ruler_.IsMeasuring()) ruler_.Clear();
}

void KyMeasureTool::OnClick(unsigned, const KyPoint2i& pixel) {
  if (!Set(pixel)) return;
  if (ruler_.IsWhole()) ruler_.Finish();
}

bool KyMeasureTool::OnDoubleClick(unsigned, const KyPoint2i& pixel) {
  // The first click of the pair has set a place there already, unless it missed the ground, and may have
  // ended the measurement.
  const bool repeated = placedAt_ && IsWithinClickSlack(*placedAt_, pixel);
  if (repeated && !ruler_.IsMeasuring()) return true;
  if (repeated) ruler_.RemoveLast();
  Set(pixel);
  if (ruler_.IsMeasuring() && ruler_.CanEnd()) ruler_.Finish();
  return true;
}

void KyMeasureTool::OnHover(const KyPoint2i& pixel) {
  if (ruler_.IsMeasuring()) ruler_.PointAt(PlaceAt(pixel));
}

bool KyMeasureTool::OnKeyDown(Platform::Key key) {
  if (key != Platform::Key::kEscape || !ruler_.IsMeasuring()) return false;
  ruler_.Clear();
  return true;
}

std::optional<KyCursorType> KyMeasureTool::GetCursor() const { return KyCursorType::kMeasure; }

// On the picture as the person sees it, which the camera may have left since the last frame. The ground's
// height is the terrain's, and nothing seen lies below it: the flat triangles of a large area on the ground
// dip under the round earth.
std::optional<KyPoint3d> KyMeasureTool::PlaceAt(const KyPoint2i& pixel) {
  scene_.Render();
  const std::optional<KyScenePick> pick = scene_.Pick(pixel, true, 0, false);
  const std::optional<KyVec3d> world = pick ? pick->world : scene_.GroundAt(pixel);
  if (!world) return {};
  KyPoint3d place = KyMath::ToPlace(*world);
  const double ground = scene_.GetTerrains()->HeightAt(place);
  place.z = pick ? std::max(place.z, ground) : ground;
  return place;
}

bool KyMeasureTool::Set(const KyPoint2i& pixel) {
  const std::optional<KyPoint3d> place = PlaceAt(pixel);
  if (!place) return false;
  ruler_.Add(*place);
  placedAt_ = pixel;
  return true;
}

}  // namespace KyC
