#pragma once

#include "engine/common/callback.h"
#include "engine/feature/feature.h"

namespace KyC {

class KyEditHistory;
class KyLayer;

// The features that are picked, in the order they were picked, each drawn lit. One that leaves its layer
// leaves the selection too.
class KyRenderSelection {
 public:
  KyRenderSelection() = default;
  KyRenderSelection(const KyRenderSelection&) = delete;
  KyRenderSelection& operator=(const KyRenderSelection&) = delete;
  ~KyRenderSelection() = default;

  int GetCount() const;
  // Null outside 0 to the count less one.
  KyFeature* GetAt(int index) const;
  std::vector<KyFeature*> GetList() const;
  bool Contains(const KyFeature& feature) const;

  void Add(KyFeature& feature);
  void Remove(KyFeature& feature);
  void Clear();

  // Deletes the selected features of editable layers, as the Delete key does, records it, and tells of each.
  void DeleteFromEditableLayers(KyEditHistory& history);
  // The layer, the deleted feature's id, and how many features the layer has left.
  void SetAfterKeyDownDeleteFeatureFunc(KyCallback<KyLayer*, std::int64_t, std::int64_t>::Function function,
                                        std::int64_t user) {
    afterDelete_.Set(function, user);
  }

 private:
  void DropStrays() const;

  mutable std::vector<KyRef<KyFeature>> features_;
  KyCallback<KyLayer*, std::int64_t, std::int64_t> afterDelete_;
};

}  // namespace KyC
