/*
 * Opens a SQLite connection on a file or in memory, and sets it up in the one constructor that
 * both ways share. A failed open goes through it too, so the connection has an owner that closes
 * it once its error is read.
 */
#include "engine/data/sqlite/database.h"

namespace KyC {

std::unique_ptr<KySqliteDatabase> KySqliteDatabase::Open(const std::string& path, bool create,
                                                         std::string& error) {
  sqlite3* connection = nullptr;
  // Without `create`, a path with no file is an error, not a new empty database.
  const int flags = SQLITE_OPEN_READWRITE | (create ? SQLITE_OPEN_CREATE : 0) | SQLITE_OPEN_NOFOLLOW;
  const int result = sqlite3_open_v2(path.c_str(), &connection, flags, nullptr);
  // SQLite hands out a connection even when opening fails, so that the reason can be read from it.
  std::unique_ptr<KySqliteDatabase> database(new KySqliteDatabase(connection));
  if (result != SQLITE_OK) {
    error = connection ? database->GetError() : sqlite3_errstr(result);
    return nullptr;
  }
  return database;
}

std::unique_ptr<KySqliteDatabase> KySqliteDatabase::OpenInMemory() {
  sqlite3* connection = nullptr;
  sqlite3_open_v2(":memory:", &connection, SQLITE_OPEN_READWRITE | SQLITE_OPEN_MEMORY, nullptr);
  return std::unique_ptr<KySqliteDatabase>(new KySqliteDatabase(connection));
}

KySqliteDatabase::KySqliteDatabase(sqlite3* connection) : connection_(connection) {
  if (!connection) return;
  sqlite3_db_config(connection, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
  // A trigger or view can now call an application's own function only if that was registered as
  // innocuous.
  sqlite3_db_config(connection, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
  sqlite3_db_config(connection, SQLITE_DBCONFIG_ENABLE_TRIGGER, 1, nullptr);
  sqlite3_extended_result_codes(connection, 1);
}

bool KySqliteDatabase::Execute(const std::string& sql) {
  return sqlite3_exec(Get(), sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
}

std::string KySqliteDatabase::Quote(std::string_view name) {
  std::string quoted = "\"";
  for (char c : name) {
    quoted += c;
    // The name a"b comes out as "a""b".
    if (c == '"') quoted += '"';
  }
  return quoted + '"';
}

}  // namespace KyC
