#include "plugin/data/data_manager.h"

#include "plugin/binding/text.h"
#include "plugin/data/data_source.h"
#include "plugin/data/dataset.h"

namespace {

using Manager = KyC::KyDataManager;
using Source = KyC::KyDataSource;
using Text = const KyC::KyString&;

// A script gives server or path, alias, driver, database, user and password; the engine takes the alias last.
Manager::Connection ConnectionOf(Text s1, Text s2, Text s3, Text s4, Text s5, Text s6) {
  return {s1, s3, s4, s5, s6, s2};
}

Source* Open(Manager& manager, Text s1, Text s2, Text s3, Text s4, Text s5, Text s6, int kind) {
  return manager.OpenDataSource(ConnectionOf(s1, s2, s3, s4, s5, s6), kind);
}

Source* Create(Manager& manager, Text s1, Text s2, Text s3, Text s4, Text s5, Text s6, int kind) {
  return manager.CreateDataSource(ConnectionOf(s1, s2, s3, s4, s5, s6), kind);
}

constexpr int kSqlServer = static_cast<int>(Source::Kind::kSqlServer);

Source* OpenSqlServer(Manager& manager, Text s1, Text s2, Text s3, Text s4, Text s5) {
  return Open(manager, s1, s2, "SQL Server", s3, s4, s5, kSqlServer);
}

Source* CreateSqlServer(Manager& manager, Text s1, Text s2, Text s3, Text s4, Text s5) {
  return Create(manager, s1, s2, "SQL Server", s3, s4, s5, kSqlServer);
}

}  // namespace

void KyADataManagerAPI::Declare(Names& names) {
  names.Method("AddFileDataset", &Manager::AddFileDataset)
      .Method("OpenFileDataSource", &Manager::OpenFileDataSource)
      .Method("GetDataSourceAt", &Manager::GetDataSourceAt)
      .Method("GetDataSourceByName", &Manager::GetDataSourceByName)
      .Method("GetDataSourceByAlias", &Manager::GetDataSourceByAlias)
      .Method("GetDataSourceByCaption", &Manager::GetDataSourceByCaption)
      .Method("RemoveDataSourceAt", &Manager::RemoveDataSourceAt)
      .Method("RemoveDataSourceByName", &Manager::RemoveDataSourceByName)
      .Method("RemoveDataSourceByAlias", &Manager::RemoveDataSourceByAlias)
      .Method("RemoveDataSourceByCaption", &Manager::RemoveDataSourceByCaption)
      .Method("RemoveAllDataSources", &Manager::RemoveAllDataSources)
      .Method("DeleteDataSourceAt", &Manager::DeleteDataSourceAt)
      .Method("DeleteDataSourceByName", &Manager::DeleteDataSourceByName)
      .Method("DeleteDataSourceByAlias", &Manager::DeleteDataSourceByAlias)
      .Method("DeleteDataSourceByCaption", &Manager::DeleteDataSourceByCaption)
      .Method("DeleteAllDataSources", &Manager::DeleteAllDataSources)
      .Method("CreateDataSource", &Create)
      .Method("OpenDataSource", &Open)
      .Method("CreateSqlServerDataSource", &CreateSqlServer)
      .Method("OpenSqlServeDataSource", &OpenSqlServer);
  // The network generation names come here, before the count.
  names.WriteIgnored("DataSourceCount", &Manager::GetDataSourceCount);
}
