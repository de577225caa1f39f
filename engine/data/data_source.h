#pragma once

#include <memory>
#include <vector>

#include "engine/data/dataset.h"
#include "engine/data/store.h"

namespace KyC {

// One connection of the data manager: a file or a database, and the datasets in it, which it owns.
class KyDataSource : public KyTracked {
 public:
  // The numbers that scripts give for the kinds.
  enum class Kind { kGeoJson = 0, kGeoPackage = 1, kOdbc = 3, kSqlServer = 4 };

  KyDataSource(Kind kind, const KyString& name, std::unique_ptr<KyDataStore> store);
  ~KyDataSource() override;

  Kind GetKind() const { return kind_; }
  // A path, or driver:server/database for a database; never a password.
  const KyString& GetName() const { return name_; }
  const KyString& GetAlias() const { return alias_; }
  void SetAlias(const KyString& alias) { alias_ = alias; }
  const KyString& GetCaption() const { return caption_; }
  void SetCaption(const KyString& caption) { caption_ = caption; }

  int GetDatasetCount() const { return static_cast<int>(datasets_.size()); }
  KyDataset* GetDatasetAt(int index) const;
  KyDataset* FindDatasetByName(const KyString& name) const;
  KyDataset* FindDatasetByAlias(const KyString& alias) const;

  // Takes the dataset over from whichever source held it; its storage receives it at the dataset's next save.
  // False, with the reason reported, for what cannot move.
  bool AddDataset(KyDataset& dataset);
  // A dataset made here, such as a generated network. It is stored at its first save.
  KyDataset& Adopt(std::unique_ptr<KyDataset> dataset);

  // Removing closes (saving first where CloseSaved is set); deleting also drops its table.
  void RemoveDatasetAt(int index);
  void RemoveDatasetByName(const KyString& name);
  void RemoveDatasetByAlias(const KyString& alias);
  void RemoveAllDatasets();
  void DeleteDatasetAt(int index);
  void DeleteDatasetByName(const KyString& name);
  void DeleteDatasetByAlias(const KyString& alias);
  void DeleteAllDatasets();

  KyDataStore& GetStore() const { return *store_; }

 private:
  Kind kind_;
  KyString name_;
  KyString alias_;
  KyString caption_;
  std::unique_ptr<KyDataStore> store_;
  std::vector<std::unique_ptr<KyDataset>> datasets_;
};

}  // namespace KyC
