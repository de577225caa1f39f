#pragma once

#include <set>

#include "engine/data/dataset.h"
#include "engine/data/store.h"

namespace KyC {

// A table of features and its columns. It watches its own features, so it knows what a save must write,
// whoever changed them: a script, the pointer, or the edit history.
class KyFeatureDataset : public KyDataset, public KyFeatureObserver {
 public:
  explicit KyFeatureDataset(const KyString& name);

  Kind GetKind() const override { return Kind::kFeatures; }
  KyFeatureDataset* AsFeatureDataset() override { return this; }
  KyFeatureStore* GetFeatures() override { return opened_ ? &features_ : nullptr; }
  KyRect2d GetBounds() const override { return features_.GetBounds(); }

  bool IsOpened() const override { return opened_; }
  bool Open() override;
  bool Close() override;
  bool Save() override;
  bool SaveAs(const KyString& path) override;

  // A new feature in the dataset; null while it is closed.
  KyFeature* CreateFeature();

  const std::vector<KyFieldAttr>& GetFieldTable() const { return fields_; }
  bool GetField(int index, KyFieldAttr& field) const;
  bool GetField(const KyString& name, KyFieldAttr& field) const;
  // False, with the reason reported, for a type, width or name that the stores cannot keep.
  bool AddField(const KyFieldAttr& field);
  bool DeleteField(int index);
  bool DeleteField(const KyString& name);

  // One read-only condition over the fields, `name` and `description`, on the features as they are now.
  // Anything else answers none, with the reason reported.
  KyFeatureArray Query(const std::string& condition);
  KyFeatureArray GetFeaturesByFieldValue(const KyString& field, const KyString& value, bool exactly) const;

  // The changes that the next save writes, for a store to write along with others.
  KyTableChanges GetChanges() const;
  // After the store wrote them.
  void ForgetChanges();
  // Makes the next save write it whole, as a table new to its storage.
  void MarkNew();

  void OnFeatureChanged(KyFeature& feature) override;
  void OnFeatureRemoved(KyFeature& feature) override;

 private:
  KyFeatureStore features_;
  std::vector<KyFieldAttr> fields_;
  std::vector<std::string> droppedFields_;
  std::set<std::int64_t> changed_;
  std::set<std::int64_t> removed_;
  bool whole_ = false;
  bool opened_ = true;
};

}  // namespace KyC
