#pragma once

#include <memory>
#include <set>

#include "engine/data/dataset.h"
#include "engine/data/store.h"

namespace KyC {

class KyQueryTable;

// A table of features and its columns. It watches its own features, so it knows what a save must write,
// whoever changed them: a script, the pointer, or the edit history.
class KyFeatureDataset : public KyDataset {
 public:
  explicit KyFeatureDataset(const KyString& name);
  KyFeatureDataset(const KyFeatureDataset&) = delete;
  KyFeatureDataset& operator=(const KyFeatureDataset&) = delete;
  ~KyFeatureDataset() override;

  Kind GetKind() const override { return Kind::kFeatures; }
  KyFeatureDataset* AsFeatureDataset() override { return this; }
  KyFeatureStore* GetFeatures() override { return opened_ ? &features_ : nullptr; }
  KyRect2d GetBounds() const override { return features_.GetBounds(); }

  bool IsOpened() const override { return opened_; }
  bool Open() override;
  bool Close() override;
  bool Save() override;
  bool SaveAs(const KyString& path) override;
  bool SaveCopy(const KyString& path, const KyString& table, int kind) override;
  void MarkNew() override { whole_ = true; }
  // Whether its storage has yet to receive it.
  bool IsNew() const { return whole_; }

  // Reads it from a store, in place of what it held. False, with the reason reported, leaves it closed.
  bool Load(KyDataStore& store);

  // A new feature in the dataset; null while it is closed.
  KyFeature* CreateFeature();

  const std::vector<KyFieldAttr>& GetFieldTable() const { return fields_; }
  bool GetField(int index, KyFieldAttr& field) const;
  // The whole name, as SQL compares it.
  bool GetField(const std::string& name, KyFieldAttr& field) const;
  // False, with the reason reported, for a type, width or name that the stores cannot keep.
  bool AddField(const KyFieldAttr& field);
  // Takes the field's values from the features too.
  bool DeleteField(int index);
  bool DeleteField(const KyString& name);

  // One read-only condition over the fields, `name` and `description`, on the features as they are now.
  // Anything else answers none, with the reason reported.
  KyFeatureArray Query(const std::string& condition);
  // Features (in folders too) whose field holds the value, or, unless `exactly`, a text that contains it.
  KyFeatureArray GetFeaturesByFieldValue(const KyString& field, const KyString& value, bool exactly) const;

  // The changes that the next save writes, for a store to write along with others.
  KyTableChanges GetChanges() const;
  bool HasChanges() const { return whole_ || !changed_.empty() || !removed_.empty() || fieldsChanged_; }
  // After the store wrote them.
  void ForgetChanges();

 private:
  // Hears of the features' changes for the dataset, which is itself no observer: so that it has one
  // identity to be borrowed by.
  class Watcher : public KyFeatureObserver {
   public:
    explicit Watcher(KyFeatureDataset& dataset) : dataset_(dataset) {}
    void OnFeatureChanged(KyFeature& feature) override;
    void OnFeatureRemoved(KyFeature& feature) override;

   private:
    KyFeatureDataset& dataset_;
  };

  KyDataStore* GetStore() const;
  bool WriteCopy(KyDataStore& store, const std::string& table);

  // Declared before the features, so that they outlast the news of the features' end.
  std::vector<KyFieldAttr> fields_;
  std::vector<std::string> droppedFields_;
  std::set<std::string> addedFields_;
  std::set<std::int64_t> changed_;
  std::set<std::int64_t> removed_;
  bool fieldsChanged_ = false;
  bool whole_ = false;
  bool opened_ = true;
  // Counts every change, so that the query table knows when it is stale.
  std::uint64_t version_ = 0;
  std::unique_ptr<KyQueryTable> queryTable_;
  KyFeatureStore features_;
  Watcher watcher_{*this};
};

}  // namespace KyC
