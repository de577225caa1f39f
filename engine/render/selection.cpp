/*
 * Keeps the picked features and their selected light in step: Add() lights a feature and each way
 * out puts the light off. Features can leave their layers unannounced, so the readers first call
 * DropStrays(), which is const and works on a mutable list.
 */
#include "engine/render/selection.h"

#include "engine/render/edit_history.h"
#include "engine/render/layers/layer.h"

namespace KyC {

int KyRenderSelection::GetCount() const {
  DropStrays();
  return static_cast<int>(features_.size());
}

KyFeature* KyRenderSelection::GetAt(int index) const {
  // GetCount() drops strays before the index is used, so the bound fits the list that is read.
  return index >= 0 && index < GetCount() ? features_[index].get() : nullptr;
}

std::vector<KyFeature*> KyRenderSelection::GetList() const {
  DropStrays();
  std::vector<KyFeature*> list;
  for (const KyRef<KyFeature>& feature : features_) list.push_back(feature.get());
  return list;
}

bool KyRenderSelection::Contains(const KyFeature& feature) const {
  DropStrays();
  return std::any_of(features_.begin(), features_.end(),
                     [&](const auto& each) { return each.get() == &feature; });
}

void KyRenderSelection::Add(KyFeature& feature) {
  if (Contains(feature) || !KyLayer::Of(feature)) return;
  feature.SetLit(KyFeature::Lit::kSelected, true);
  features_.emplace_back(&feature);
}

void KyRenderSelection::Remove(KyFeature& feature) {
  feature.SetLit(KyFeature::Lit::kSelected, false);
  std::erase_if(features_, [&](const auto& each) { return each.get() == &feature; });
}

void KyRenderSelection::Clear() {
  // The list is emptied first, so anything that SetLit() sets off finds no selection.
  for (const KyRef<KyFeature>& feature : std::exchange(features_, {})) {
    feature->SetLit(KyFeature::Lit::kSelected, false);
  }
}

void KyRenderSelection::DeleteFromEditableLayers(KyEditHistory& history) {
  DropStrays();
  // Held apart, since a listener may change the selection or remove layers.
  const std::vector<KyRef<KyFeature>> selected = features_;
  int deleted = 0;  // one key is one edit
  for (const KyRef<KyFeature>& feature : selected) {
    // Asked anew for each feature, since a listener told of an earlier one may have removed this
    // layer.
    KyLayer* layer = KyLayer::Of(*feature);
    if (!layer || !layer->IsEditable()) continue;
    const std::int64_t id = feature->GetID();
    // Recorded while the feature is still in its layer. The last argument is false for the first
    // deletion and true for later ones, which joins them into one edit.
    history.AddElem(layer, feature.get(), static_cast<int>(KyEEditType::kAboutToBeRemoved), deleted++ > 0);
    Remove(*feature);
    layer->GetFeatures()->RemoveFeatureByID(id);
    afterDelete_(layer, id, static_cast<std::int64_t>(layer->GetFeatures()->GetAllFeatures().size()));
  }
}

// Removed features and those of removed layers are no longer selected.
void KyRenderSelection::DropStrays() const {
  std::erase_if(features_, [](const KyRef<KyFeature>& feature) {
    const bool stray = !KyLayer::Of(*feature) || feature->IsDeleted();
    if (stray) feature->SetLit(KyFeature::Lit::kSelected, false);
    return stray;
  });
}

}  // namespace KyC
