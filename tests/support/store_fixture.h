#pragma once

#include <gtest/gtest.h>

#include <set>

#include "engine/data/store.h"

enum class StoreKind { kGeoPackage, kPostgres };

// A store of one kind, with a table of its own: a new file, or a new table on the tests' server.
class StoreFixture : public testing::Test {
 protected:
  explicit StoreFixture(StoreKind kind);
  void TearDown() override;

  // Null, with the reason on the error stream, when the store cannot be reached.
  std::unique_ptr<KyC::KyDataStore> OpenStore(bool create = false);

  // Writes these features whole as the new table.
  void WriteNew(const std::string& geojson);
  KyC::KyTableChanges Whole();
  // The table as GeoJSON, read through a connection of its own.
  std::string Reread(std::vector<KyC::KyFieldAttr>* readFields = nullptr);

  StoreKind kind;
  const std::string path;
  std::string table;
  KyC::KyFeatureStore features;
  std::vector<KyC::KyFieldAttr> fields;
};

// The features, but for their ids and their order: a table gives its rows in the order of their ids.
// Neither is the order of the properties kept.
std::multiset<std::string> Features(const std::string& geojson);
