/*
 * Sorts features into regions, each drawn as one batch, and rebuilds only the batches that have to
 * change. A changed feature is just noted when the news comes, while a removed one is taken out at
 * once. Prepare then places the noted features, splits full regions, marks what the ground or the
 * ranges alter, rebuilds, and lists the batches in view. Draw goes through that list for each
 * pass, so Prepare must come first in a frame.
 */
#include "engine/render/features/feature_batches.h"

#include <algorithm>

#include "engine/feature/geometry/model.h"
#include "engine/feature/geometry/stand_in.h"
#include "engine/render/features/feature_primer.h"
#include "engine/render/features/paint_feature.h"

namespace KyC {
namespace {

// One changed feature rebuilds its whole batch, so this bounds the cost of a change. It is also
// how many arrival numbers a sheet spans.
constexpr size_t kMaxBatchSize = 2048;

// A sphere about a feature, and how far its upper corner is from the Earth's centre. The radius of
// a point is 0, which ApplyRanges relies on.
struct Extent {
  KyVec3d center{0};
  double radius = 0;
  double top = 0;
};

// West, north, east and south.
KyRect2d BoundsOf(const KyFeature& feature) {
  const KyGeometry* geometry = feature.GetGeometry();
  if (!geometry) return {};
  const KyGeoBBox box = geometry->GetGeoBBox();
  return {box.GetMinX(), box.GetMaxY(), box.GetMaxX(), box.GetMinY()};
}

// The feature's own field goes before the style's value: with 30 in the field and 10 in the style,
// the rise is 30. Without a number in the field it is 10.
double RiseOf(const KyFeature& feature, const KyGeometry& geometry) {
  const KyExtrudeStyle* extrusion = geometry.GetExtrudeStyle();
  if (!extrusion) return 0;
  return feature.GetFieldNumber(extrusion->GetExtrudeField()).value_or(extrusion->GetExtrudeValue());
}

Extent ExtentOf(const KyFeature& feature, const KyGeometry& geometry) {
  if (IsDynamic(geometry)) {
    const KyRef<KyGeometry> standIn = MakeStandIn(geometry);
    return standIn ? ExtentOf(feature, *standIn) : Extent{};
  }
  const KyGeoBBox box = geometry.GetGeoBBox();
  const double rise = RiseOf(feature, geometry);
  const auto toWorld = [&](const KyPoint3d& place, double lift) {
    const KyVec3d point = KyMath::ToWorld(AbsolutePlace(place, geometry.GetAltitudeMode()));
    return point + glm::normalize(point) * lift;
  };
  const KyVec3d center = toWorld(box.GetCenterPoint(), rise / 2);
  // A rise below 0 lowers the least corner and leaves the greatest where it is. With a rise of -6,
  // the least corner goes down 6, the greatest 0 and the centre 3.
  const KyVec3d least = toWorld({box.GetMinX(), box.GetMinY(), box.GetMinZ()}, std::min(rise, 0.0));
  const KyVec3d greatest = toWorld({box.GetMaxX(), box.GetMaxY(), box.GetMaxZ()}, std::max(rise, 0.0));
  const double radius = std::max(glm::distance(center, least), glm::distance(center, greatest));
  // Sorting by place needs numbers, even for a geometry that will not be drawn.
  if (!std::isfinite(glm::length(center) + glm::length(greatest) + radius)) return {};
  return {center, radius, glm::length(greatest)};
}

// A multi-geometry counts as following whatever its own mode, since its parts are not looked at
// here.
bool FollowsGround(const KyGeometry& geometry) {
  return geometry.GetAltitudeMode() != AltitudeMode::kAbsolute ||
         geometry.GetType() == KyGeometry::Type::kMulti;
}

// Errs towards yes: a multi-geometry counts even if it holds no surface.
bool MayBeFlatSurface(const KyGeometry& geometry) {
  using enum KyGeometry::Type;
  const KyGeometry::Type type = geometry.GetType();
  return (type == kPolygon && !geometry.GetExtrudeStyle()) || type == kWater || type == kGroundOverlay ||
         type == kMulti;
}

}  // namespace

void KyFeatureBatches::OnFeatureChanged(KyFeature& feature) {
  changed_.insert(&feature);
  for (KyTracked* owner = GetOwner(); owner; owner = owner->GetOwner()) {
    if (auto* primer = dynamic_cast<KyFeaturePrimer*>(owner)) {
      primer->Prime(feature);
      break;
    }
  }
  Changed();
}

void KyFeatureBatches::OnFeatureRemoved(KyFeature& feature) {
  // Must go from here too, or the next Prepare would place a feature that may no longer exist.
  changed_.erase(&feature);
  Unplace(feature);
  Changed();
}

void KyFeatureBatches::Update(double seconds) {
  // Only geometry under way is in the first region, so the others cost nothing here.
  // OnFeatureChanged does no more to the regions than note the feature, so the list stays whole
  // during the loop.
  for (const Entry* entry : regions_.front().entries) {
    KyGeometry* geometry = entry->feature->GetGeometry();
    if (geometry && geometry->AdvancePlayTime(seconds)) OnFeatureChanged(*entry->feature);
  }
  if (std::exchange(animated_, false)) Changed();
}

void KyFeatureBatches::Prepare(KyRenderArgs& args, const KyObjectRanges& ranges) {
  inView_.clear();
  // The first region is for what is under way, and the second is the root of the tree. Splits are
  // never merged, so only an empty layer starts afresh.
  if (entries_.empty()) regions_ = std::deque<Region>(2);
  for (KyFeature* feature : changed_) Place(*feature);
  changed_ = {};  // clear() would keep, and each frame sweep, all its slots
  // Halves are added at the end, so this loop reaches them as well: 5000 entries become 2500 and
  // 2500, then four times 1250.
  for (size_t i = 1; i < regions_.size(); ++i) {
    if (regions_[i].entries.size() > kMaxBatchSize) Split(regions_[i]);
  }

  FollowGround(args.GetCamera().GetGround());
  const KyView& view = args.GetFrame().view;
  const KyDisplaySettings& display = args.GetDisplaySettings();
  const bool limited = ranges.LimitsAnything() || display.GetMinModelVisibleSize() > 0 ||
                       display.GetMinVectorVisibleSize() > 0;
  // Runs once more after the last limit is lifted, to bring back what was out of range.
  if (std::exchange(rangesApplied_, limited) || rangesApplied_) ApplyRanges(view, ranges, display);
  std::erase_if(sheets_, [](const auto& sheet) { return sheet.second.entries.empty(); });
  // Sheets go into the list before the regions, and so are drawn first in each pass.
  for (auto& [number, sheet] : sheets_) Refresh(sheet, args);
  for (Region& region : regions_) Refresh(region, args);
}

void KyFeatureBatches::Draw(KyPass pass, KyRenderArgs& args, float opacity) {
  for (KyBatch* batch : inView_) batch->Draw(pass, args, opacity);
  // Only now, since what moves may depend on the view that was drawn.
  animated_ = std::any_of(inView_.begin(), inView_.end(), std::mem_fn(&KyBatch::IsAnimated));
}

void KyFeatureBatches::Place(KyFeature& feature) {
  Unplace(feature);
  const KyGeometry* geometry = feature.GetGeometry();
  // A hidden feature gets no entry at all, and stays out until it is among the changed ones again.
  if (!geometry || !feature.IsVisible() || feature.IsDeleted()) return;

  // Only its file tells a model's size.
  const auto* model = dynamic_cast<const KyGeoModel*>(geometry);
  if (model) model->GetDataToDraw();
  const auto [center, radius, top] = ExtentOf(feature, *geometry);
  Region& region = RegionFor(feature, center);
  region.entries.push_back(&(entries_[&feature] = {&feature, &region, center, radius, top, model != nullptr,
                                                   true, FollowsGround(*geometry)}));
  region.changed = true;
}

void KyFeatureBatches::Unplace(KyFeature& feature) {
  const auto found = entries_.find(&feature);
  if (found == entries_.end()) return;
  Region& region = *found->second.region;
  std::erase(region.entries, &found->second);
  region.changed = true;
  // Until the batch is built again, nothing in it can be picked: the feature may be gone.
  region.batch.GetPickShapes() = {};
  // Comes last, since the region was found through this entry and its list held the entry's
  // address.
  entries_.erase(found);
}

KyFeatureBatches::Region& KyFeatureBatches::RegionFor(const KyFeature& feature, const KyVec3d& center) {
  const KyGeometry& geometry = *feature.GetGeometry();
  if (geometry.IsUnderWay()) return regions_.front();
  // Surfaces may overlap, so they are kept together by arrival and not by place: numbers 0 to 2047
  // share sheet 0, and 5000 is in sheet 2.
  if (MayBeFlatSurface(geometry))
    return sheets_[feature.GetArrival() / static_cast<std::int64_t>(kMaxBatchSize)];
  return RegionAt(center);
}

// Walks down to a leaf. A region that was split is never returned, so it stays empty.
KyFeatureBatches::Region& KyFeatureBatches::RegionAt(const KyVec3d& center) {
  Region* region = &regions_[1];
  while (region->halves[0]) region = region->halves[center[region->axis] >= region->boundary];
  return *region;
}

// At the median of the axis along which the entries spread most.
void KyFeatureBatches::Split(Region& region) {
  std::vector<Entry*>& entries = region.entries;
  KyVec3d least = entries.front()->center;
  KyVec3d greatest = least;
  for (const Entry* entry : entries) {
    least = glm::min(least, entry->center);
    greatest = glm::max(greatest, entry->center);
  }
  const KyVec3d spread = greatest - least;
  const int axis = spread.x >= std::max(spread.y, spread.z) ? 0 : spread.y >= spread.z ? 1 : 2;
  const auto middle = entries.begin() + std::ssize(entries) / 2;
  // Halving by count works even if all the centres are the same: 2049 entries give 1024 and 1025.
  std::nth_element(entries.begin(), middle, entries.end(),
                   [axis](const Entry* a, const Entry* b) { return a->center[axis] < b->center[axis]; });

  std::vector<Entry*> halves[] = {{entries.begin(), middle}, {middle, entries.end()}};
  // Growing a deque at its end leaves references to its elements valid, so `region` and the
  // pointers in entries still hold.
  regions_.resize(regions_.size() + 2);
  region.axis = axis;
  // An entry right at the boundary may be in the first half, though RegionAt would choose the
  // second. That does no harm, since each entry keeps a pointer to its region.
  region.boundary = (*middle)->center[axis];
  for (const int side : {0, 1}) {
    Region& half = *(region.halves[side] = &regions_[regions_.size() - 2 + side]);
    half.entries = std::move(halves[side]);
    for (Entry* entry : half.entries) entry->region = &half;
  }
  entries = std::vector<Entry*>();
  // Its old batch still draws all that moved to the halves, and must be rebuilt as an empty one.
  region.changed = true;
}

void KyFeatureBatches::ApplyRanges(const KyView& view, const KyObjectRanges& ranges,
                                   const KyDisplaySettings& display) {
  const auto distanceOf = [&](const Entry& entry) {
    // The sphere about a long, low shape reaches far above it.
    return std::max(
        {glm::distance(view.eye, entry.center) - entry.radius, glm::length(view.eye) - entry.top, 0.0});
  };
  double farthest = INFINITY;
  if (ranges.onlyMostNear) {
    // Keeps what is up to twice as far as the nearest: with that at 300 m, the limit is 600 m. If
    // the nearest is at 0, only entries at 0 remain.
    for (const auto& [feature, entry] : entries_) farthest = std::min(farthest, 2 * distanceOf(entry));
  }
  for (auto& [feature, entry] : entries_) {
    const double distance = distanceOf(entry);
    const int minPixels = entry.model ? display.GetMinModelVisibleSize() : display.GetMinVectorVisibleSize();
    // A point has no size, and is never too small.
    const bool largeEnough = entry.radius == 0 || PixelsAcross(view, distance, entry.radius) >= minPixels;
    const bool inRange = distance <= farthest && ranges.Admits(view, distance, entry.radius) && largeEnough;
    // Marks the region only when the answer flips, so moving the camera does not rebuild
    // everything.
    if (std::exchange(entry.inRange, inRange) != inRange) entry.region->changed = true;
  }
}

void KyFeatureBatches::FollowGround(const KyGroundShape& ground) {
  const bool reshaped = std::exchange(groundVersion_, ground.GetVersion()) != groundVersion_;
  const std::uint64_t followed = std::exchange(heightChanges_, ground.GetHeightChangeCount());
  if (!reshaped && followed == heightChanges_) return;
  for (auto& [feature, entry] : entries_) {
    // A region that is marked already will be rebuilt anyway, which spares the look at the
    // heights.
    if (!entry.followsGround || entry.region->changed) continue;
    if (reshaped || ground.HeightsChangedSince(followed, BoundsOf(*feature))) entry.region->changed = true;
  }
}

void KyFeatureBatches::Refresh(Region& region, KyRenderArgs& args) {
  // Rebuilds even what is out of view, since only painting tells what the batch covers. A lost
  // context makes the batch invalid, and so leads here too.
  if (region.changed || !region.batch.IsValid()) Rebuild(region, args);
  if (region.batch.IsSeenIn(args.GetFrame().view)) inView_.push_back(&region.batch);
}

void KyFeatureBatches::Rebuild(Region& region, KyRenderArgs& args) {
  // Later features are drawn over earlier ones.
  std::sort(region.entries.begin(), region.entries.end(), [](const Entry* a, const Entry* b) {
    return a->feature->GetArrival() < b->feature->GetArrival();
  });
  region.batch = {};
  for (const Entry* entry : region.entries) {
    // Left out of the batch but kept in the region, so that it can come back.
    if (!entry->inRange) continue;
    region.batch.GetPickShapes().Begin(*entry->feature);
    PaintFeature(region.batch, args, *entry->feature);
  }
  // Needed even for an empty batch, which would otherwise stay invalid and be rebuilt each frame.
  region.batch.Upload(args.GetRenderDevice().GetContext());
  region.changed = false;
}

}  // namespace KyC
