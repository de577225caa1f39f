#pragma once

#include <boost/unordered/unordered_flat_set.hpp>

#include <deque>
#include <map>
#include <unordered_map>

#include "engine/feature/feature_store.h"
#include "engine/render/features/batch.h"
#include "engine/render/features/object_ranges.h"

namespace KyC {

// Keeps the drawing of a store's features up to date. They are divided by place into batches of bounded size,
// so draw calls grow very slowly with their number, and one edit rebuilds one batch.
class KyFeatureBatches : public KyFeatureObserver {
 public:
  void OnFeatureChanged(KyFeature& feature) override;
  void OnFeatureRemoved(KyFeature& feature) override;

  // Lets time pass for whatever travels or is animated.
  void Update(double seconds);

  // At the start of a frame: rebuilds what is out of date, and finds what is in view.
  void Prepare(KyRenderArgs& args, const KyObjectRanges& ranges);
  void Draw(KyPass pass, KyRenderArgs& args, float opacity);
  void Pick(const KyPickQuery& query, std::optional<KyPickHit>& best) const {
    for (const KyBatch* batch : inView_) batch->Pick(query, best);
  }

 private:
  struct Region;

  struct Entry {
    KyFeature* feature = nullptr;
    Region* region = nullptr;
    KyVec3d center{0};
    double radius = 0;
    double top = 0;  // from the earth's centre
    bool model = false;
    bool inRange = true;
    bool followsGround = false;  // some of its heights count from the ground
  };

  // The features of one batch, or an inner node of the k-d tree, which has none.
  struct Region {
    std::vector<Entry*> entries;
    KyBatch batch;
    bool changed = false;

    Region* halves[2] = {};
    int axis = 0;
    double boundary = 0;
  };

  void Place(KyFeature& feature);
  void Unplace(KyFeature& feature);
  Region& RegionFor(const KyFeature& feature, const KyVec3d& center);
  Region& RegionAt(const KyVec3d& center);
  void Split(Region& region);
  void ApplyRanges(const KyView& view, const KyObjectRanges& ranges, const KyDisplaySettings& display);
  void Refresh(Region& region, KyRenderArgs& args);
  static void Rebuild(Region& region, KyRenderArgs& args);
  // When terrains change, or heights where it stands, what stands on the ground is painted again.
  void FollowGround(const KyGroundShape& ground);

  boost::unordered_flat_set<KyFeature*> changed_;
  std::unordered_map<const KyFeature*, Entry> entries_;
  // The first is for what travels, which changes all the time. The second is the root of the tree.
  std::deque<Region> regions_{2};
  // Flat surfaces cover one another in the order of drawing, so they are divided by arrival and not by place.
  std::map<std::int64_t, Region> sheets_;
  bool rangesApplied_ = false;
  KyGroundShape::Version groundVersion_ = KyGroundShape::Sphere().GetVersion();
  std::uint64_t heightChanges_ = 0;  // the count that the batches follow

  std::vector<KyBatch*> inView_;
  bool animated_ = false;
};

}  // namespace KyC
