/*
 * Keeps the features as a tree under `top_`, with `byId_` as an index over the whole of it.
 * Additions go through `top_`; Enter settles a feature's id and indexes it, Leave takes it out
 * again, and both tell the observers. Lookup by id uses the index, lookup by position uses the top
 * level, and the searches share Select, which walks the tree.
 */
#include "engine/feature/feature_store.h"

#include "engine/common/index.h"
#include "engine/feature/sphere/area.h"
#include "engine/feature/sphere/boxes.h"
#include "platform/system.h"

namespace KyC {
namespace {

// Compares bytes, so case counts: "road" is not found in "Road 7". An empty sought text is
// contained in every text, so a search that is not exact then selects all features.
bool Matches(const KyString& text, const KyString& sought, bool exactly) {
  return exactly ? text == sought : text.Bytes().find(sought.Bytes()) != std::string::npos;
}

}  // namespace

bool KyFeatureStore::AddFeature(const KyRef<KyFeature>& feature) {
  if (!feature->IsDeleted()) return top_.Add(feature);
  Platform::Report("the feature was deleted");
  return false;
}

void KyFeatureStore::AddFeatures(const KyFeatureArray& features) {
  // A folder brings its contents along, so a feature listed beside its own folder must not be
  // added a second time.
  for (const KyRef<KyFeature>& feature : KyFeatureFolder::Outermost(features)) {
    if (feature->GetStore() == this || feature->IsDeleted()) continue;
    AddFeature(feature->place_.folder ? KyFeatureFolder::CloneWithIds(*feature) : feature);
  }
}

KyFeature* KyFeatureStore::GetFeatureByID(std::int64_t id) const {
  const auto found = byId_.find(id);
  return found == byId_.end() ? nullptr : found->second;
}

KyFeature* KyFeatureStore::GetFeatureByIndex(std::int64_t index) const {
  const KyFeatureArray& features = GetAllFeatures();
  return IsIndexIn(index, features.size()) ? features[static_cast<size_t>(index)].get() : nullptr;
}

KyFeatureArray KyFeatureStore::GetFeatureByName(const KyString& name, bool exactly) const {
  return Select([&](const KyFeature& feature) { return Matches(feature.GetName(), name, exactly); });
}

KyFeatureArray KyFeatureStore::GetFeatureByDescription(const KyString& description, bool exactly) const {
  return Select(
      [&](const KyFeature& feature) { return Matches(feature.GetDescription(), description, exactly); });
}

KyFeatureArray KyFeatureStore::FindFeaturesInPolygon(const KyGeoPolygon3D& polygon, bool whollyInside) const {
  const KySphereArea area(polygon);
  return Select([&](const KyFeature& feature) {
    const KyGeometry* geometry = feature.GetGeometry();
    return geometry && (whollyInside ? area.Holds(*geometry) : area.Touches(*geometry));
  });
}

KyRect2d KyFeatureStore::GetBounds() const {
  KyBoxUnion boxes;
  // Goes over the index and not the top level, so features inside folders count too.
  for (const auto& [id, feature] : byId_) {
    if (feature->GetGeometry() && !feature->IsDeleted()) boxes.Add(feature->GetGeometry()->GetGeoBBox());
  }
  return boxes.Get().GetGeoBounds();
}

// The store makes itself the owner of `top_` and of what Enter takes in. Both are features, which
// the cast relies on.
void KyFeatureStore::OnPartChanged(KyTracked& part) {
  Tell([&](KyFeatureObserver& observer) { observer.OnFeatureChanged(static_cast<KyFeature&>(part)); });
}

std::vector<KyFeatureObserver*> KyFeatureStore::GetObservers() const {
  std::vector<KyFeatureObserver*> present;
  for (const KyHandle<KyFeatureObserver>& observer : observers_) {
    if (observer) present.push_back(observer.Get());
  }
  return present;
}

void KyFeatureStore::Tell(const std::function<void(KyFeatureObserver&)>& news) {
  std::erase_if(observers_, [](const KyHandle<KyFeatureObserver>& observer) { return !observer; });
  // By index: news may bring another observer, and so move the vector's elements.
  for (std::size_t i = 0; i < observers_.size(); ++i) {  // NOLINT(modernize-loop-convert): it grows
    // Tested again, since an observer may have gone while an earlier one was being told.
    if (observers_[i]) news(*observers_[i]);
  }
}

void KyFeatureStore::Enter(KyFeature& feature) {
  std::int64_t& id = feature.place_.id;
  // `lastId_` is never below an id in the index, so the next number is free. With 1 and 5 taken, a
  // wish for 5 gets 6, while a wish for 3 is granted and leaves `lastId_` at 5.
  if (id <= 0 || id > kMaxWishedId || byId_.contains(id)) id = lastId_ + 1;
  lastId_ = std::max(lastId_, id);
  byId_[id] = &feature;
  feature.place_.arrival = ++arrivals_;
  feature.SetOwner(this);
  OnPartChanged(feature);
}

void KyFeatureStore::Leave(KyFeature& feature) {
  // Told first, while the feature still has its owner and GetFeatureByID still finds it.
  Tell([&](KyFeatureObserver& observer) { observer.OnFeatureRemoved(feature); });
  byId_.erase(feature.GetID());
  feature.SetOwner(nullptr);
}

bool KyFeatureStore::Remove(KyFeature* feature) {
  if (feature) KyFeatureFolder::Detach(*feature);
  return feature != nullptr;
}

KyFeatureArray KyFeatureStore::Select(const std::function<bool(const KyFeature&)>& wanted) const {
  KyFeatureArray selected;
  for (const KyRef<KyFeature>& top : GetAllFeatures()) {
    // Folders are tested like other features, and come before their contents in the result.
    KyFeatureFolder::Walk(*top, [&](KyFeature& feature) {
      if (wanted(feature)) selected.emplace_back(&feature);
    });
  }
  return selected;
}

}  // namespace KyC
