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
  // A file, named by its path, rather than a database.
  static bool IsFileKind(Kind kind) { return kind == Kind::kGeoJson || kind == Kind::kGeoPackage; }

  KyDataSource(Kind kind, KyString name, std::unique_ptr<KyDataStore> store);
  KyDataSource(const KyDataSource&) = delete;
  KyDataSource& operator=(const KyDataSource&) = delete;
  ~KyDataSource() override;

  // Reads every dataset that the store lists. False, with the reason reported, if one cannot be read: a
  // source that showed only some of them could save over the others.
  bool LoadDatasets();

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
  // The dataset or network table here that has that name, as the stores compare names, or null.
  const KyDataset* FindTableNamed(const std::string& name) const;

  // Takes the dataset over from whichever source held it; its storage receives it at the dataset's next save.
  // False, with the reason reported, for what cannot move.
  bool AddDataset(KyDataset& dataset);
  // A dataset made here, such as a generated network. It is stored at its first save.
  KyDataset& Adopt(std::unique_ptr<KyDataset> dataset);

  // Removing closes (saving first where CloseSaved is set); deleting also drops its table.
  void RemoveDatasetAt(int index);
  // The whole name, so that a NUL in it finds nothing.
  void RemoveDatasetByName(const std::string& name);
  void RemoveDatasetByAlias(const std::string& alias);
  void RemoveAllDatasets();
  void DeleteDatasetAt(int index);
  void DeleteDatasetByName(const KyString& name);
  void DeleteDatasetByAlias(const KyString& alias);
  void DeleteAllDatasets();

  KyDataStore& GetStore() const { return *store_; }

 private:
  int IndexOf(const KyDataset* dataset) const;
  // Lets go of a dataset that another source takes; null for one that it does not hold itself.
  std::unique_ptr<KyDataset> Release(KyDataset& dataset);

  Kind kind_;
  KyString name_;
  KyString alias_;
  KyString caption_;
  std::unique_ptr<KyDataStore> store_;
  std::vector<std::unique_ptr<KyDataset>> datasets_;
};

}  // namespace KyC
