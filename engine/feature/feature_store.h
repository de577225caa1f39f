#pragma once

#include <boost/unordered/unordered_flat_map.hpp>

#include <functional>
#include <vector>

#include "engine/feature/feature_folder.h"

namespace KyC {

class KyGeoPolygon3D;

// Learns what happens to the features of a store, folders and their contents included.
class KyFeatureObserver : public KyTracked {
 public:
  // Also for one that is new. The feature may be half changed: only take note.
  virtual void OnFeatureChanged(KyFeature& feature) = 0;
  virtual void OnFeatureRemoved(KyFeature& feature) = 0;
};

// The features of one layer: a tree, with an id for each.
class KyFeatureStore : public KyTracked {
 public:
  // Scripts see 32 bits of an id. A larger wish would also let a file use up the ids above it.
  static constexpr std::int64_t kMaxWishedId = 1'000'000'000;

  KyFeatureStore() { top_.SetOwner(this); }
  KyFeatureStore(const KyFeatureStore&) = delete;
  KyFeatureStore& operator=(const KyFeatureStore&) = delete;
  ~KyFeatureStore() override = default;

  // Each layer that shows the store watches it, and so does the dataset that keeps it.
  void AddObserver(KyFeatureObserver& observer) { observers_.emplace_back(&observer); }
  // Those of them that are still there, in the order they came.
  std::vector<KyFeatureObserver*> GetObservers() const;

  // Holds the features that are in no folder. Scripts never see it.
  KyFeatureFolder& GetTop() { return top_; }
  const KyFeatureArray& GetAllFeatures() const { return top_.GetFeatureArray(); }

  bool AddFeature(const KyRef<KyFeature>& feature);
  // Those that are in another store or a loose folder are copied, with their ids where those are free. Those
  // that are deleted or here already are skipped.
  void AddFeatures(const KyFeatureArray& features);

  // Ids reach into folders; indexes count the top level.
  KyFeature* GetFeatureByID(std::int64_t id) const;
  KyFeature* GetFeatureByIndex(std::int64_t index) const;
  bool RemoveFeatureByID(std::int64_t id) { return Remove(GetFeatureByID(id)); }
  bool RemoveFeatureByIndex(std::int64_t index) { return Remove(GetFeatureByIndex(index)); }
  void RemoveAllFeature() { top_.RemoveAll(); }

  // Searches reach into folders. A text that need not match exactly must be contained.
  KyFeatureArray GetFeatureByName(const KyString& name, bool exactly) const;
  KyFeatureArray GetFeatureByDescription(const KyString& description, bool exactly) const;
  KyFeatureArray FindFeaturesInPolygon(const KyGeoPolygon3D& polygon, bool whollyInside) const;

  KyRect2d GetBounds() const;

  // What its file said beside the features. Only that file's writer understands it.
  const KyJsonText& GetRemainder() const { return remainder_; }
  void SetRemainder(KyJsonText remainder) { remainder_ = std::move(remainder); }

 protected:
  void OnPartChanged(KyTracked& part) override;

 private:
  friend class KyFeatureFolder;

  void Enter(KyFeature& feature);
  void Leave(KyFeature& feature);
  void Tell(const std::function<void(KyFeatureObserver&)>& news);
  static bool Remove(KyFeature* feature);
  KyFeatureArray Select(const std::function<bool(const KyFeature&)>& wanted) const;

  KyFeatureFolder top_;
  boost::unordered_flat_map<std::int64_t, KyFeature*> byId_;
  std::int64_t lastId_ = 0;
  std::int64_t arrivals_ = 0;
  std::vector<KyHandle<KyFeatureObserver>> observers_;
  KyJsonText remainder_;
};

}  // namespace KyC
