#pragma once

#include <deque>

#include "engine/feature/feature_folder.h"

namespace KyC {

class KyLayer;

enum class KyEEditType { kAdded = 1, kAboutToBeRemoved = 2, kAboutToBeChanged = 3 };

// The edits of a scene's features, undone and redone in turn. An edit finds its feature by layer and id, so
// scripts and the person editing may hand over any object of it. Edits of a layer that is gone are dropped.
class KyEditHistory {
 public:
  static constexpr int kDefaultMaxElemCount = 50;

  // Records an edit of a feature that is in the layer, as the feature is now, and forgets what was undone.
  // Refuses, with a reason, a type that is not a KyEEditType. An edit that `joins` the one before is undone
  // and redone with it, as the edits of one move of several features are.
  bool AddElem(KyLayer* layer, KyFeature* feature, int type, bool joins = false);
  // Each undoes or redoes one edit, or one group of joined edits. False when nothing is left to do.
  bool Undo();
  bool Redo();

  int GetMaxElemCount() const { return maxCount_; }
  // Below 0 counts as 0. The oldest edits go first.
  void SetMaxElemCount(int count);

 private:
  struct Edit {
    KyEEditType type;
    bool joins;
    KyHandle<KyLayer> layer;
    std::int64_t id;
    // The feature while it is out of its layer; for a change, the state that the feature has not.
    KyRef<KyFeature> kept;
    // Where in the layer it lay, if in a folder.
    KyHandle<KyFeatureFolder> folder;
  };

  static bool Apply(Edit& edit, bool undoing);
  static bool TakeOut(Edit& edit);
  static bool PutBack(Edit& edit);
  static bool Swap(Edit& edit);
  void DropEditsOfGoneLayers();
  void KeepWithinMax();

  std::deque<Edit> edits_;  // the oldest first
  size_t done_ = 0;         // those before it can be undone, and the rest redone
  int maxCount_ = kDefaultMaxElemCount;
};

}  // namespace KyC
