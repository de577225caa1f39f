/*
 * Keeps the tree of folders and features consistent: a child's folder handle and its folder's list
 * change together, and a store hears of each feature that enters or leaves with a subtree. Add and
 * SetFeatures bring features in after CanHold has checked them, while RemoveAll and Detach take
 * them out through Release. Changes to visibility, highlight, lighting and deletion run down to
 * all descendants.
 */
#include "engine/feature/feature_folder.h"

#include <algorithm>
#include <unordered_set>

#include "engine/feature/feature_store.h"
#include "platform/system.h"

namespace KyC {
namespace {

const KyFeatureArray& ChildrenOf(const KyFeature& feature) {
  static const KyFeatureArray none;
  const bool isFolder = feature.GetType() == KyFeature::Type::kFolder;
  return isFolder ? static_cast<const KyFeatureFolder&>(feature).GetFeatureArray() : none;
}

// 0 for a plain feature or an empty folder, 2 for a folder that holds a folder with one plain
// feature in it.
int LevelsBelow(const KyFeature& feature) {
  int levels = 0;
  for (const KyRef<KyFeature>& child : ChildrenOf(feature))
    levels = std::max(levels, 1 + LevelsBelow(*child));
  return levels;
}

}  // namespace

KyRef<KyFeature> KyFeatureFolder::Clone() const {
  const auto copy = MakeRef<KyFeatureFolder>(*this);
  // The list that came with the copy is emptied first, then filled with clones, because a feature
  // can lie in one folder only.
  for (const KyRef<KyFeature>& child : std::exchange(copy->children_, {})) copy->Add(child->Clone());
  return copy;
}

void KyFeatureFolder::SetVisible(bool value) {
  KyFeature::SetVisible(value);
  for (const KyRef<KyFeature>& child : children_) child->SetVisible(value);
}

void KyFeatureFolder::SetHighlight(bool value) {
  KyFeature::SetHighlight(value);
  for (const KyRef<KyFeature>& child : children_) child->SetHighlight(value);
}

void KyFeatureFolder::SetLit(Lit why, bool value) {
  KyFeature::SetLit(why, value);
  for (const KyRef<KyFeature>& child : children_) child->SetLit(why, value);
}

void KyFeatureFolder::MarkModifyFlag(KyEModifyFlag flag) {
  KyFeature::MarkModifyFlag(flag);
  for (const KyRef<KyFeature>& child : children_) child->MarkModifyFlag(flag);
}

// Refuses a feature that still lies in a folder, so one that is to move must go through Detach
// first.
bool KyFeatureFolder::Add(const KyRef<KyFeature>& feature) {
  if (feature->place_.folder) {
    Platform::Report("the feature is already in a layer or folder");
    return false;
  }
  if (!CanHold(*feature)) return false;
  children_.push_back(feature);
  feature->place_.folder = this;
  // Comes after the feature is placed, so that nothing undeleted lies in a deleted folder.
  if (IsDeleted()) feature->MarkModifyFlag(KyEModifyFlag::kDeleted);
  // The feature may bring a whole subtree, and each member has to enter the store.
  if (KyFeatureStore* store = GetStore()) Walk(*feature, [&](KyFeature& each) { store->Enter(each); });
  return true;
}

// Replaces all children, moving features here from other folders if need be. If every feature
// given is refused, the folder stays as it was, whereas an empty list empties it. The list holds
// references, so a present child that is listed again outlives RemoveAll. One listed twice is
// added once, and the second try is reported.
void KyFeatureFolder::SetFeatures(KyFeatureArray features) {
  const size_t refused =
      std::erase_if(features, [&](const KyRef<KyFeature>& feature) { return !CanHold(*feature); });
  if (refused > 0 && features.empty()) return;
  features = Outermost(std::move(features));
  RemoveAll();
  // From the back, since a search answers in order and the last of a list is the cheapest to take out.
  std::for_each(features.rbegin(), features.rend(),
                [](const KyRef<KyFeature>& feature) { Detach(*feature); });
  for (const KyRef<KyFeature>& feature : features) Add(feature);
}

void KyFeatureFolder::RemoveAll() {
  // The list is empty before the first child is released, and the old one keeps the children alive
  // until the loop ends.
  for (const KyRef<KyFeature>& child : std::exchange(children_, {})) Release(*child);
}

void KyFeatureFolder::Detach(KyFeature& feature) {
  KyFeatureFolder* folder = feature.place_.folder.Get();
  if (!folder) return;
  // Must come before the erase, which may drop the last reference to the feature.
  folder->Release(feature);
  // Searches from the back. The base of a reverse iterator lies one past the element found, hence
  // the - 1.
  folder->children_.erase(std::find(folder->children_.rbegin(), folder->children_.rend(), &feature).base() -
                          1);
}

// Visits a feature before its children, and these in order. The visitor must not add or remove
// children, since their lists are being iterated.
void KyFeatureFolder::Walk(KyFeature& feature, const std::function<void(KyFeature&)>& visit) {
  visit(feature);
  for (const KyRef<KyFeature>& child : ChildrenOf(feature)) Walk(*child, visit);
}

KyRef<KyFeature> KyFeatureFolder::CloneWithIds(KyFeature& original) {
  std::vector<std::int64_t> ids;
  Walk(original, [&](KyFeature& each) { ids.push_back(each.GetID()); });
  KyRef<KyFeature> copy = original.Clone();
  auto id = ids.begin();
  // Both walks take the same order, so each copy meets the id of its original. The wish counts
  // because the copy is in no store yet.
  Walk(*copy, [&](KyFeature& each) { each.WishForID(*id++); });
  return copy;
}

// Leaves out what lies at any depth below another given feature, which brings it along anyway: a
// folder, its child and a stranger become the folder and the stranger. The order is kept.
KyFeatureArray KyFeatureFolder::Outermost(KyFeatureArray features) {
  std::unordered_set<const KyFeature*> given;
  for (const KyRef<KyFeature>& feature : features) given.insert(feature.get());
  std::erase_if(features, [&](const KyRef<KyFeature>& feature) {
    const KyFeatureFolder* above = feature->GetParent();
    while (above && !given.contains(above)) above = above->GetParent();
    return above != nullptr;
  });
  return features;
}

bool KyFeatureFolder::CanHold(const KyFeature& feature) const {
  const bool isTop = GetStore() && this == &GetStore()->GetTop();  // which is no level
  // Grows by one for each folder on the way up, so the outermost folder decides. A folder with one
  // level below it, put into a folder inside another, is checked at 1 and then at 2.
  int depth = LevelsBelow(feature) - (isTop ? 1 : 0);
  for (const KyFeatureFolder* above = this; above; above = above->GetParent(), ++depth) {
    if (above != &feature && depth < kMaxDepth) continue;
    Platform::Report(above == &feature ? "a folder cannot lie inside itself"
                                       : "folders are nested too deeply");
    return false;
  }
  return true;
}

// Leaves children_ to the caller. Only the child's own handle is cleared; those below it keep
// their folders and just leave the store.
void KyFeatureFolder::Release(KyFeature& child) {
  child.place_.folder = nullptr;
  if (KyFeatureStore* store = GetStore()) Walk(child, [&](KyFeature& each) { store->Leave(each); });
}

}  // namespace KyC
