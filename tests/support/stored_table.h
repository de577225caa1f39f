#pragma once

#include "engine/data/store.h"

// A table that a store holds, read whole, with the store that it came from.
struct StoredTable {
  StoredTable(std::unique_ptr<KyC::KyDataStore> from, const std::string& name)
      : store(std::move(from)), loaded(store && store->Load(name, features, fields)) {}

  std::unique_ptr<KyC::KyDataStore> store;
  KyC::KyFeatureStore features;
  std::vector<KyC::KyFieldAttr> fields;
  bool loaded = false;
};
