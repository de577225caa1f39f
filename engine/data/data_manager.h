#pragma once

#include "engine/data/data_source.h"

namespace KyC {

// The scene's data sources, which it owns.
class KyDataManager : public KyTracked {
 public:
  // The six strings a script gives, in the engine's order.
  struct Connection {
    KyString server;  // or the path of a file
    KyString driver;
    KyString database;
    KyString user;
    KyString password;
    KyString alias;
  };

  int GetDataSourceCount() const { return static_cast<int>(sources_.size()); }
  // The source that is open for the path already, or a new one.
  KyDataSource* OpenFileDataSource(const KyString& path);
  KyDataSource* OpenDataSource(const Connection& connection, int kind);
  KyDataSource* CreateDataSource(const Connection& connection, int kind);
  // Opens a file as a source of its own and answers its one dataset.
  KyDataset* AddFileDataset(const KyString& path);

  KyDataSource* GetDataSourceAt(int index) const;
  KyDataSource* GetDataSourceByName(const KyString& name) const;
  KyDataSource* GetDataSourceByAlias(const KyString& alias) const;
  // The whole caption, so that a NUL in it finds nothing.
  KyDataSource* GetDataSourceByCaption(const std::string& caption) const;

  // Removing closes the datasets (saving those marked CloseSaved); deleting discards what is unsaved. Neither
  // erases a file or a database.
  void RemoveDataSourceAt(int index);
  void RemoveDataSourceByName(const KyString& name);
  void RemoveDataSourceByAlias(const KyString& alias);
  void RemoveDataSourceByCaption(const KyString& caption);
  void RemoveAllDataSources();
  void DeleteDataSourceAt(int index);
  void DeleteDataSourceByName(const KyString& name);
  void DeleteDataSourceByAlias(const KyString& alias);
  void DeleteDataSourceByCaption(const KyString& caption);
  void DeleteAllDataSources();

 private:
  KyDataSource* Connect(const Connection& connection, int number, bool create);
  // The source that is open for the file, or for the database, already.
  KyDataSource* FindOpen(KyDataSource::Kind kind, const KyString& name) const;
  // Removes the source once all its datasets are closed.
  void Remove(int index);
  void Delete(int index);
  template <class Wanted>
  void ForEachFromTheEnd(const Wanted& wanted, void (KyDataManager::*action)(int));

  std::vector<std::unique_ptr<KyDataSource>> sources_;
};

}  // namespace KyC
