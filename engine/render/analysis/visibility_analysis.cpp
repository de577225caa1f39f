/*
 * Keeps a list of observers and works out what each sees only on demand. Adding or resetting an
 * entry casts no rays; GetRays and Draw both go through Current, which recasts when the rays are
 * missing or the ground has changed within reach. The painted shape is cached beside the rays and
 * dropped with them, so it never outlives the view it was painted from.
 */
#include "engine/render/analysis/visibility_analysis.h"

#include <cmath>

#include "engine/render/analysis/observer_mark.h"
#include "platform/system.h"

namespace KyC {
namespace {

constexpr double kMaxRadius = 1e6;

}  // namespace

void KyVisibilityAnalysis::Add(KyPoint3d place, double radius, AltitudeMode mode) {
  // The radius test is a negated range so that NaN, which fails both comparisons, is refused too.
  if (!KyMath::IsFinite(place) || !(radius > 0 && radius <= kMaxRadius)) {
    return Platform::Report("an analysis needs a place, and a radius of more than 0 and at most 1,000 km");
  }
  entries_.push_back({.place = place, .radius = radius, .mode = mode, .centerHeight = centerHeight_});
  Changed();
}

void KyVisibilityAnalysis::RemoveByIndex(int index) {
  if (!Has(index)) return;
  entries_.erase(entries_.begin() + index);
  Changed();
}

void KyVisibilityAnalysis::Clear() {
  if (entries_.empty()) return;
  entries_.clear();
  Changed();
}

void KyVisibilityAnalysis::ReAnalysisByIndex(int index) {
  if (!Has(index)) return;
  Entry& entry = entries_[static_cast<size_t>(index)];
  entry.centerHeight = centerHeight_;
  // Without this, Current would keep the old rays, as a new centre height does not change the
  // ground.
  entry.rays.reset();
  Changed();
}

void KyVisibilityAnalysis::ReAnalysisAll() {
  for (int index = 0; index < GetCount(); ++index) ReAnalysisByIndex(index);
}

void KyVisibilityAnalysis::SetCenterHeight(double metres) {
  if (std::isfinite(metres)) centerHeight_ = metres;
}

// The pointer is good only until the entry is recast or removed, so ask again rather than keep it.
const KySightRays* KyVisibilityAnalysis::GetRays(int index) {
  return Has(index) ? Current(entries_[static_cast<size_t>(index)]).rays.get() : nullptr;
}

void KyVisibilityAnalysis::Draw(KyRenderArgs& args) {
  for (Entry& entry : entries_) {
    // Current must run first, as it makes the rays that Paint needs. A shape that is not drawable
    // is painted again from the same rays.
    if (!Current(entry).shape || !entry.shape->IsDrawable()) {
      entry.shape = std::make_unique<KyAnalysisShape>();
      Paint(*entry.rays, *entry.shape);
      MarkObserver(*entry.rays, *entry.shape);
    }
    entry.shape->Draw(args);
  }
}

// West, north, east and south of what the entry's observer may see.
KyRect2d KyVisibilityAnalysis::ReachOf(const Entry& entry) {
  const double latitude = glm::degrees(entry.radius / kEarthRadius);
  // A degree of longitude shrinks with the cosine of latitude, so at 60 degrees the box spans
  // twice as many degrees east to west as north to south. The floor avoids dividing by zero at a
  // pole.
  const double longitude = latitude / std::max(std::cos(glm::radians(entry.place.y)), 1e-6);
  return {entry.place.x - longitude, entry.place.y + latitude, entry.place.x + longitude,
          entry.place.y - latitude};
}

KyVisibilityAnalysis::Entry& KyVisibilityAnalysis::Current(Entry& entry) {
  if (entry.rays && entry.ground == ground_.GetVersion() &&
      !ground_.HeightsChangedSince(entry.heightChanges, ReachOf(entry)))
    return entry;
  KyPoint3d eye = ground_.Resolve(entry.place, entry.mode);
  eye.z += entry.centerHeight;
  entry.rays = std::make_unique<const KySightRays>(
      eye, entry.radius, [this](const KyPoint3d& place) { return ground_.DrawnHeightAt(place); });
  entry.ground = ground_.GetVersion();
  entry.heightChanges = ground_.GetHeightChangeCount();
  entry.shape.reset();
  return entry;
}

}  // namespace KyC
