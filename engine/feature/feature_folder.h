#pragma once

#include "engine/feature/feature.h"

namespace KyC {

// A feature that holds others. Showing, highlighting and deleting it reach all that it holds.
class KyFeatureFolder : public KyFeature {
 public:
  // Folders are walked recursively, so their depth is bounded.
  static constexpr int kMaxDepth = 32;

  Type GetType() const override { return Type::kFolder; }
  KyRef<KyFeature> Clone() const override;
  void SetVisible(bool value) override;
  void SetHighlight(bool value) override;
  void SetLit(Lit why, bool value) override;
  void MarkModifyFlag(KyEModifyFlag flag) override;

  const KyFeatureArray& GetFeatureArray() const { return children_; }

  // Refuses, with a reason, a feature that already has a place, or that would lie inside itself or too deep.
  bool Add(const KyRef<KyFeature>& feature);
  // Replaces the children. The features leave the places that they had. If all are refused, nothing changes.
  void SetFeatures(KyFeatureArray features);
  void RemoveAll();

  // Takes a feature out of its folder or store, if it is in one.
  static void Detach(KyFeature& feature);
  // Visits a feature, and then everything below it.
  static void Walk(KyFeature& feature, const std::function<void(KyFeature&)>& visit);
  // A copy that wishes for the ids of the feature and of all that it holds.
  static KyRef<KyFeature> CloneWithIds(KyFeature& original);
  // Without those that lie in a folder which is among them.
  static KyFeatureArray Outermost(KyFeatureArray features);

 private:
  bool CanHold(const KyFeature& feature) const;
  void Release(KyFeature& child);

  KyFeatureArray children_;
};

}  // namespace KyC
