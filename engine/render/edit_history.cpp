#include "engine/render/edit_history.h"

#include <algorithm>

#include "engine/render/layers/layer.h"
#include "platform/system.h"

namespace KyC {
namespace {

KyFeatureStore* StoreOf(const KyHandle<KyLayer>& layer) { return layer ? layer->GetFeatures() : nullptr; }

}  // namespace

bool KyEditHistory::AddElem(KyLayer* layer, KyFeature* feature, int type, bool joins) {
  if (!layer || !feature) {
    Platform::Report("an edit needs a layer and a feature");
    return false;
  }
  if (type < 1 || type > 3) {
    Platform::Report("an edit's type is 1 for added, 2 for about to be removed, 3 for about to be changed");
    return false;
  }
  if (KyLayer::Of(*feature) != layer) {
    Platform::Report("the edited feature is not in that layer");
    return false;
  }
  Edit edit{.type = static_cast<KyEEditType>(type), .joins = joins, .layer = layer, .id = feature->GetID()};
  if (edit.type == KyEEditType::kAboutToBeRemoved) {
    edit.kept = KyFeatureFolder::CloneWithIds(*feature);
    edit.folder = feature->GetParent();
  } else if (edit.type == KyEEditType::kAboutToBeChanged) {
    edit.kept = feature->Clone();
  }
  DropEditsOfGoneLayers();
  edits_.erase(edits_.begin() + static_cast<std::ptrdiff_t>(done_), edits_.end());
  edits_.push_back(std::move(edit));
  ++done_;
  KeepWithinMax();
  return maxCount_ > 0;
}

// An edit that cannot be applied any more, since its layer or its feature is gone, is dropped on the way.
bool KyEditHistory::Undo() {
  bool undone = false;
  while (done_ > 0) {
    --done_;
    const bool first = !edits_[done_].joins;
    if (Apply(edits_[done_], true)) {
      undone = true;
    } else {
      edits_.erase(edits_.begin() + static_cast<std::ptrdiff_t>(done_));
    }
    if (first && undone) return true;
  }
  return undone;
}

bool KyEditHistory::Redo() {
  bool redone = false;
  while (done_ < edits_.size()) {
    if (Apply(edits_[done_], false)) {
      redone = true;
      ++done_;
    } else {
      edits_.erase(edits_.begin() + static_cast<std::ptrdiff_t>(done_));
    }
    if (redone && (done_ == edits_.size() || !edits_[done_].joins)) return true;
  }
  return redone;
}

void KyEditHistory::SetMaxElemCount(int count) {
  maxCount_ = std::max(count, 0);
  KeepWithinMax();
}

bool KyEditHistory::Apply(Edit& edit, bool undoing) {
  switch (edit.type) {
    case KyEEditType::kAdded:
      return undoing ? TakeOut(edit) : PutBack(edit);
    case KyEEditType::kAboutToBeRemoved:
      return undoing ? PutBack(edit) : TakeOut(edit);
    case KyEEditType::kAboutToBeChanged:
      return Swap(edit);
  }
  return false;
}

// Keeps the feature object itself, so that scripts holding it see it come back.
bool KyEditHistory::TakeOut(Edit& edit) {
  KyFeatureStore* store = StoreOf(edit.layer);
  KyFeature* feature = store ? store->GetFeatureByID(edit.id) : nullptr;
  if (!feature) return false;
  edit.kept = feature;
  edit.folder = feature->GetParent();
  return store->RemoveFeatureByID(edit.id);
}

// Into the folder that it left, if that is still in the layer. Should its id have been taken meanwhile, it
// gets another, and the edit follows it.
bool KyEditHistory::PutBack(Edit& edit) {
  KyFeatureStore* store = StoreOf(edit.layer);
  if (!store || !edit.kept) return false;
  const bool folderIsThere = edit.folder && edit.folder->GetStore() == store;
  const bool added = folderIsThere ? edit.folder->Add(edit.kept) : store->AddFeature(edit.kept);
  if (!added) return false;
  edit.id = edit.kept->GetID();
  edit.kept = nullptr;
  return true;
}

bool KyEditHistory::Swap(Edit& edit) {
  KyFeatureStore* store = StoreOf(edit.layer);
  KyFeature* feature = store ? store->GetFeatureByID(edit.id) : nullptr;
  if (!feature) return false;
  feature->SwapState(*edit.kept);
  return true;
}

void KyEditHistory::DropEditsOfGoneLayers() {
  const auto done = edits_.begin() + static_cast<std::ptrdiff_t>(done_);
  const auto goneBefore = std::count_if(edits_.begin(), done, [](const Edit& edit) { return !edit.layer; });
  std::erase_if(edits_, [](const Edit& edit) { return !edit.layer; });
  done_ -= static_cast<size_t>(goneBefore);
}

// The oldest go first. Once none is left that was done, the last that were undone go, since redoing keeps
// the order.
void KyEditHistory::KeepWithinMax() {
  while (edits_.size() > static_cast<size_t>(maxCount_)) {
    if (done_ > 0) {
      edits_.pop_front();
      --done_;
    } else {
      edits_.pop_back();
    }
  }
}

}  // namespace KyC
