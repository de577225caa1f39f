#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/feature/feature_store.h"
#include "engine/feature/field.h"

namespace KyC {

// One dataset that a store holds.
struct KyStoredDataset {
  std::string name;
  // A network's record (its tables and how it was made), as JSON; empty for a table of features.
  std::string network;
};

// What one save writes of one table of features.
struct KyTableChanges {
  std::string name;
  const KyFeatureStore& features;
  // The columns as they are now, and those that went since the last save.
  const std::vector<KyFieldAttr>& fields;
  std::vector<std::string> droppedFields;
  // The features that changed or came, and the ids of those that went.
  std::vector<const KyFeature*> written;
  std::vector<std::int64_t> removed;
  // A table that is new to the store is written whole, and so is every feature in it.
  bool whole = false;
};

// All that one save writes: tables, and for a network its record.
struct KySaveSet {
  std::vector<KyTableChanges> tables;
  std::string network;
  std::string networkName;
};

// Where datasets are kept: a file or a database. Every write is all or nothing.
class KyDataStore {
 public:
  virtual ~KyDataStore() = default;

  virtual std::vector<KyStoredDataset> List() = 0;
  // Reads a table of features. False, with the reason reported, for one that cannot be read whole.
  virtual bool Load(const std::string& name, KyFeatureStore& features, std::vector<KyFieldAttr>& fields) = 0;
  // False, with the reason reported, leaves what was stored as it was.
  virtual bool Write(const KySaveSet& changes) = 0;
  // Drops a table, or a network's tables and record.
  virtual bool Drop(const std::string& name) = 0;
  // The columns of a table that hold no field, such as its key and its geometry: no field may take their
  // names.
  virtual std::vector<std::string> GetReservedColumns(const std::string& /*table*/) { return {}; }
};

// The kinds of store. Each answers null, with the reason reported, when it cannot open or create. Creating
// never replaces what is there.
std::unique_ptr<KyDataStore> OpenGeoJsonStore(const std::string& path, bool create);
std::unique_ptr<KyDataStore> OpenGeoPackageStore(const std::string& path, bool create);

// How to reach a database server. The password lives only as long as the connecting call.
struct KyServerLogin {
  std::string driver;
  std::string server;
  std::string database;
  std::string user;
  std::string password;
};
std::unique_ptr<KyDataStore> OpenServerStore(const KyServerLogin& login, bool create);

}  // namespace KyC
