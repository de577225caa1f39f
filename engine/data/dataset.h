#pragma once

#include "engine/common/rect2d.h"
#include "engine/feature/feature_store.h"

namespace KyC {

class KyDataSource;
class KyFeatureDataset;
class KyNetworkDataset;

// One body of data in a source: a table of features, or a pipe network. Its source owns it.
class KyDataset : public KyTracked {
 public:
  enum class Kind { kFeatures = 1, kNetwork = 2 };

  explicit KyDataset(const KyString& name) : name_(name), alias_(name) {}
  KyDataset(const KyDataset&) = delete;
  KyDataset& operator=(const KyDataset&) = delete;
  ~KyDataset() override = default;

  virtual Kind GetKind() const = 0;
  // The kind tests, which also give the dataset as that kind.
  virtual KyFeatureDataset* AsFeatureDataset() { return nullptr; }
  virtual KyNetworkDataset* AsNetworkDataset() { return nullptr; }
  bool IsFeatureDataset() { return AsFeatureDataset() != nullptr; }
  bool IsNetworkDataset() { return AsNetworkDataset() != nullptr; }

  // Its features, or null while it is closed. A network's are its edges and its nodes.
  virtual KyFeatureStore* GetFeatures() = 0;
  virtual KyRect2d GetBounds() const = 0;

  virtual bool IsOpened() const = 0;
  // Reads it from its source's storage, when it is not open already.
  virtual bool Open() = 0;
  // Saves first when CloseSaved is set. False, and still open, when that save failed.
  virtual bool Close() = 0;
  // Writes what changed since it was read or last saved, all of it or none. False, with the reason reported,
  // leaves the stored data and the changes as they were.
  virtual bool Save() = 0;
  // Writes a copy to another file; the dataset goes on belonging to its own storage.
  virtual bool SaveAs(const KyString& path) = 0;
  // Writes a copy as the table `table` (its own name if empty) of a file of the source kind `kind`, beside
  // the tables that the file holds already.
  virtual bool SaveCopy(const KyString& path, const KyString& table, int kind);
  // Makes the next save write it whole, as new to its storage: after it moved to another source.
  virtual void MarkNew() = 0;

  const KyString& GetName() const { return name_; }
  const KyString& GetAlias() const { return alias_; }
  void SetAlias(const KyString& alias) { alias_ = alias; }
  const KyString& GetCaption() const { return caption_; }
  void SetCaption(const KyString& caption) { caption_ = caption; }
  bool IsCloseSaved() const { return closeSaved_; }
  void SetCloseSaved(bool value) { closeSaved_ = value; }

  // Null for a dataset that belongs to no source.
  KyDataSource* GetDataSource() const;
  // A network passes its source on to its tables.
  virtual void SetDataSource(KyDataSource* source);

 private:
  KyString name_;
  KyString alias_;
  KyString caption_;
  bool closeSaved_ = false;
  KyHandle<KyDataSource> source_;
};

}  // namespace KyC
