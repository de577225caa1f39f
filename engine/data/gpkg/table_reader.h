#pragma once

#include "engine/data/gpkg/schema.h"
#include "engine/feature/feature_store.h"

namespace KyC::Gpkg {

// Reads a table of features whole into `features`, and its columns that are fields into `fields`. False, with
// the reason, for a table that cannot be read whole; then nothing is added.
bool ReadTable(KySqliteDatabase& database, const FeatureTable& table, KyFeatureStore& features,
               std::vector<KyFieldAttr>& fields, std::string& reason);

}  // namespace KyC::Gpkg
