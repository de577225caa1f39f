/*
 * Gives SQL the functions that tell whether a stored geometry is empty and where its box ends on
 * each side. They all take the envelope through EnvelopeOf, so a value that is no geometry gives
 * null instead of an error.
 */
#include "engine/data/gpkg/functions.h"

#include "engine/data/gpkg/binary_geometry.h"

namespace KyC::Gpkg {
namespace {

// Null for what is not a geometry, as for a null geometry.
std::optional<Envelope> EnvelopeOf(sqlite3_value* value) {
  if (sqlite3_value_type(value) != SQLITE_BLOB) return std::nullopt;
  const auto* bytes = static_cast<const std::uint8_t*>(sqlite3_value_blob(value));
  return ReadEnvelope({bytes, static_cast<size_t>(sqlite3_value_bytes(value))});
}

void IsEmpty(sqlite3_context* context, int, sqlite3_value** values) {
  const std::optional<Envelope> envelope = EnvelopeOf(values[0]);
  envelope ? sqlite3_result_int(context, envelope->empty) : sqlite3_result_null(context);
}

// The side is a template argument, so each one becomes a plain function, as SQLite's callback
// needs. An empty geometry has no sides and gives null, though ST_IsEmpty gives 1 for it.
template <double KyRect2d::*side>
void Side(sqlite3_context* context, int, sqlite3_value** values) {
  const std::optional<Envelope> envelope = EnvelopeOf(values[0]);
  envelope && !envelope->empty ? sqlite3_result_double(context, envelope->box.*side)
                               : sqlite3_result_null(context);
}

}  // namespace

void AddGeometryFunctions(KySqliteDatabase& database) {
  // Innocuous, so that the file's triggers may call them while the file's schema is not trusted.
  constexpr int kFlags = SQLITE_UTF8 | SQLITE_DETERMINISTIC | SQLITE_INNOCUOUS;
  using Function = void (*)(sqlite3_context*, int, sqlite3_value**);
  const std::pair<const char*, Function> functions[] = {
      {"ST_IsEmpty", IsEmpty},
      {"ST_MinX", Side<&KyRect2d::left>},
      {"ST_MaxX", Side<&KyRect2d::right>},
      {"ST_MinY", Side<&KyRect2d::bottom>},
      {"ST_MaxY", Side<&KyRect2d::top>},
  };
  for (const auto& [name, function] : functions) {
    // Registered for exactly one argument, which is why the functions read values[0] without
    // checking the count.
    sqlite3_create_function_v2(database.Get(), name, 1, kFlags, nullptr, function, nullptr, nullptr, nullptr);
  }
}

}  // namespace KyC::Gpkg
