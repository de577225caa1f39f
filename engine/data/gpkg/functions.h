#pragma once

#include "engine/data/sqlite/database.h"

namespace KyC::Gpkg {

// ST_IsEmpty, ST_MinX, ST_MaxX, ST_MinY and ST_MaxY, which a spatial index's triggers call on each change of
// a table. They read only the geometry that they are given.
void AddGeometryFunctions(KySqliteDatabase& database);

}  // namespace KyC::Gpkg
