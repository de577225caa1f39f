/*
 * Keeps datasets in one GeoPackage file through a single SQLite connection that lives as long as
 * the store. Opening registers the geometry functions and then either lays down the base tables or
 * checks that they are there. Saves and drops each run in one transaction, whose destructor rolls
 * back whatever was not committed. A network is a row that names its feature tables, so listing
 * and dropping look at that row before they treat a name as a plain table.
 */
#include <filesystem>
#include <set>

#include "engine/common/file.h"
#include "engine/data/gpkg/functions.h"
#include "engine/data/gpkg/schema.h"
#include "engine/data/gpkg/table_reader.h"
#include "engine/data/gpkg/table_writer.h"
#include "engine/data/sqlite/statement.h"
#include "engine/data/sqlite/transaction.h"
#include "engine/data/store.h"
#include "engine/feature/geojson/json.h"
#include "platform/system.h"

namespace KyC {
namespace {

// One GeoPackage file. Its tables of features are datasets, and so is each network that our own table
// records. Tables that are not ours to know, and columns that are no field, are left as they are.
class KyGeoPackageStore : public KyDataStore {
 public:
  KyGeoPackageStore(std::string path, std::unique_ptr<KySqliteDatabase> database)
      : path_(std::move(path)), database_(std::move(database)) {}

  std::vector<KyStoredDataset> List() override {
    std::vector<KyStoredDataset> datasets;
    // Tables that belong to a network are gathered first, so that the second loop can leave them
    // out: a network of "roads" and "nodes" is listed once, under its own name.
    std::set<std::string> inNetworks;
    if (Gpkg::HasTable(*database_, Gpkg::kNetworksTable)) {
      KySqliteStatement networks(*database_, std::string("SELECT name, tables, record FROM ") +
                                                 Gpkg::kNetworksTable + " ORDER BY name");
      while (networks.Step()) {
        datasets.push_back({networks.GetText(0), networks.GetText(2)});
        const KyJson tables = GeoJson::Parse(KyJsonText{networks.GetText(1)});
        for (const KyJson& table : tables) {
          if (table.is_string()) inNetworks.insert(table.get<std::string>());
        }
      }
    }
    for (const Gpkg::FeatureTable& table : Gpkg::ListFeatureTables(*database_, path_)) {
      if (!inNetworks.contains(table.name)) datasets.push_back({table.name, ""});
    }
    return datasets;
  }

  bool Load(const std::string& name, KyFeatureStore& features, std::vector<KyFieldAttr>& fields) override {
    std::string reason;
    const std::optional<Gpkg::FeatureTable> table = Gpkg::FindFeatureTable(*database_, name, reason);
    // The reason comes from whichever of the two steps failed: finding the table or reading it.
    if (table && Gpkg::ReadTable(*database_, *table, features, fields, reason)) return true;
    Platform::Report("cannot read " + name + " from " + path_ + ": " + reason);
    return false;
  }

  bool Write(const KySaveSet& changes) override {
    std::string reason;
    if (!WriteAll(changes, reason)) {
      Platform::Report("cannot save in " + path_ + ": " + reason);
      return false;
    }
    // Reached only after the commit, so a save that was rolled back never gets here.
    Platform::KeepFile(path_);
    return true;
  }

  // The key, the geometry and the columns that hold no field; a new table has ours.
  std::vector<std::string> GetReservedColumns(const std::string& table) override {
    std::string reason;
    const std::optional<Gpkg::FeatureTable> found = Gpkg::FindFeatureTable(*database_, table, reason);
    // These are the names that a table not yet in the file will be given for its key and geometry.
    if (!found) return {"fid", "geom"};
    std::vector<std::string> reserved;
    for (const Gpkg::Column& column : Gpkg::GetColumns(*database_, table)) {
      // A column that FieldOf finds no field for is reserved too, so that a new field cannot
      // collide with a column that the user never sees.
      if (column.key || column.name == found->geometryColumn || !Gpkg::FieldOf(column))
        reserved.push_back(column.name);
    }
    return reserved;
  }

  bool Drop(const std::string& name) override {
    KySqliteTransaction transaction(*database_);
    // An empty list means that the name is no network, and it is then taken as the name of a
    // table.
    std::vector<std::string> tables = NetworkTables(name);
    const bool network = !tables.empty();
    if (!network) tables.push_back(name);
    // Starts false when the transaction did not begin. Each later step runs only while this is
    // still true, so after the first failure nothing more is dropped.
    bool dropped = static_cast<bool>(transaction);
    for (const std::string& each : tables) {
      std::string reason;
      const std::optional<Gpkg::FeatureTable> table = Gpkg::FindFeatureTable(*database_, each, reason);
      dropped = dropped && table && Gpkg::DropFeatureTable(*database_, *table);
    }
    // The network's row goes in the same transaction as its tables, so that no record is left
    // naming tables that are gone.
    if (network) dropped = dropped && ForgetNetwork(name);
    if (dropped && transaction.Commit()) {
      Platform::KeepFile(path_);
      return true;
    }
    // The error is read here, before the transaction's destructor runs ROLLBACK, which would
    // replace the connection's last message.
    Platform::Report("cannot drop " + name + " from " + path_ + ": " + database_->GetError());
    return false;
  }

 private:
  // Writes the tables and then the network's row in one transaction. Each early return rolls back
  // what came before it. The reason is taken before returning, because the rollback is itself a
  // statement on this connection and would change the last error.
  bool WriteAll(const KySaveSet& changes, std::string& reason) {
    KySqliteTransaction transaction(*database_);
    if (!transaction) {
      reason = database_->GetError();
      return false;
    }
    for (const KyTableChanges& table : changes.tables) {
      if (!Gpkg::WriteTable(*database_, table, reason)) return false;
    }
    // An empty record means that the save is of plain tables, and the networks table is then
    // neither made nor touched.
    if (!changes.network.empty() && !WriteNetwork(changes)) {
      reason = database_->GetError();
      return false;
    }
    if (!transaction.Commit()) {
      reason = database_->GetError();
      return false;
    }
    return true;
  }

  bool WriteNetwork(const KySaveSet& changes) {
    // The table is made by the first save of a network, so a file without networks does not have
    // it. That is why List and NetworkTables ask HasTable before they read it.
    if (!database_->Execute(std::string("CREATE TABLE IF NOT EXISTS ") + Gpkg::kNetworksTable +
                            " (name TEXT PRIMARY KEY NOT NULL, tables TEXT NOT NULL, record TEXT NOT NULL)"))
      return false;
    KyJson tables = KyJson::array();
    for (const KyTableChanges& table : changes.tables) tables.push_back(table.name);
    // The name is the primary key, so saving a network again replaces its row.
    KySqliteStatement record(*database_, std::string("INSERT OR REPLACE INTO ") + Gpkg::kNetworksTable +
                                             " (name, tables, record) VALUES (?, ?, ?)");
    return record.Bind(1, std::string_view(changes.networkName))
        .Bind(2, std::string_view(GeoJson::Dump(tables)))
        .Bind(3, std::string_view(changes.network))
        .Run();
  }

  // Answers the tables that a network's row names, or an empty list when there is no such row.
  // Drop tells networks from tables by this.
  std::vector<std::string> NetworkTables(const std::string& name) {
    std::vector<std::string> tables;
    if (!Gpkg::HasTable(*database_, Gpkg::kNetworksTable)) return tables;
    KySqliteStatement record(*database_,
                             std::string("SELECT tables FROM ") + Gpkg::kNetworksTable + " WHERE name = ?");
    if (!record.Bind(1, std::string_view(name)).Step()) return tables;
    for (const KyJson& table : GeoJson::Parse(KyJsonText{record.GetText(0)})) {
      if (table.is_string()) tables.push_back(table.get<std::string>());
    }
    return tables;
  }

  bool ForgetNetwork(const std::string& name) {
    KySqliteStatement forget(*database_,
                             std::string("DELETE FROM ") + Gpkg::kNetworksTable + " WHERE name = ?");
    return forget.Bind(1, std::string_view(name)).Run();
  }

  std::string path_;
  std::unique_ptr<KySqliteDatabase> database_;
};

// Opens or creates the file and answers a connection ready for the store, or null with the reason.
// The path is checked before SQLite sees it, and the contents before anyone else does.
std::unique_ptr<KySqliteDatabase> OpenFile(const std::string& path, bool create, std::string& reason) {
  // SQLite takes the path as a C string and would stop at the NUL, opening a file of a shorter
  // name.
  if (path.find('\0') != std::string::npos) {
    reason = "the path holds a NUL";
    return nullptr;
  }
  std::error_code error;
  const std::filesystem::path file = PathOfUtf8(path);
  // SQLite's create flag opens a file that exists, so the promise never to replace one is kept
  // here.
  if (create && std::filesystem::exists(file, error)) {
    reason = "there is a file there already";
    return nullptr;
  }
  // As a file that is written whole finds its folder made.
  const std::filesystem::path folder = file.parent_path();
  // A bare file name has no parent folder to make. If the folder cannot be made, the open below
  // fails and gives the reason.
  if (create && !folder.empty()) std::filesystem::create_directories(folder, error);
  std::unique_ptr<KySqliteDatabase> database = KySqliteDatabase::Open(path, create, reason);
  if (!database) return nullptr;
  // Functions belong to a connection and are not stored in the file, so each open adds them again,
  // before any table is written.
  Gpkg::AddGeometryFunctions(*database);
  if (create) {
    // Declared inside the block, so that it ends while the database is still open: on failure the
    // rollback runs before the connection closes.
    KySqliteTransaction transaction(*database);
    if (!transaction || !Gpkg::CreateBase(*database) || !transaction.Commit()) {
      reason = database->GetError();
      return nullptr;
    }
  } else if (!Gpkg::IsGeoPackage(*database)) {
    reason = "it is not a GeoPackage";
    return nullptr;
  }
  return database;
}

}  // namespace

std::unique_ptr<KyDataStore> OpenGeoPackageStore(const std::string& path, bool create) {
  std::string reason;
  std::unique_ptr<KySqliteDatabase> database = OpenFile(path, create, reason);
  if (!database) {
    Platform::Report("cannot " + std::string(create ? "create" : "open") + " the GeoPackage " + path + ": " +
                     reason);
    return nullptr;
  }
  if (create) Platform::KeepFile(path);
  return std::make_unique<KyGeoPackageStore>(path, std::move(database));
}

}  // namespace KyC
