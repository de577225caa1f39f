#pragma once

#include "engine/data/sqlite/database.h"
#include "engine/data/store.h"

namespace KyC::Gpkg {

// Writes one table's changes inside the caller's transaction. False, with the reason, when any step fails;
// the caller then rolls everything back.
bool WriteTable(KySqliteDatabase& database, const KyTableChanges& changes, std::string& reason);

}  // namespace KyC::Gpkg
