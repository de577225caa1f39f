#pragma once

#include <sqlite3.h>

#include <memory>
#include <string>
#include <string_view>

namespace KyC {

// One connection to a SQLite database. What a file holds, its triggers and views included, is SQL from
// outside: the connection is opened so that such SQL reaches nothing beyond the file.
class KySqliteDatabase {
 public:
  // Null, with the reason in `error`, when the file cannot be opened. Creating never replaces a file.
  static std::unique_ptr<KySqliteDatabase> Open(const std::string& path, bool create, std::string& error);
  static std::unique_ptr<KySqliteDatabase> OpenInMemory();

  sqlite3* Get() const { return connection_.get(); }
  // Runs statements that answer no rows. False, with the reason in GetError, when one fails.
  bool Execute(const std::string& sql);
  std::string GetError() const { return sqlite3_errmsg(Get()); }

  // A table or column name inside double quotes, so that no name can end the statement.
  static std::string Quote(std::string_view name);

 private:
  struct Closer {
    void operator()(sqlite3* connection) const { sqlite3_close_v2(connection); }
  };

  explicit KySqliteDatabase(sqlite3* connection);

  std::unique_ptr<sqlite3, Closer> connection_;
};

}  // namespace KyC
