#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "engine/data/sqlite/database.h"

namespace KyC {

// One prepared statement. Every value is bound, never written into the text.
class KySqliteStatement {
 public:
  KySqliteStatement(KySqliteDatabase& database, std::string_view sql);

  // False when the text did not prepare; the reason is the database's error.
  explicit operator bool() const { return statement_ != nullptr; }
  sqlite3_stmt* Get() const { return statement_.get(); }

  // Parameters count from 1.
  KySqliteStatement& Bind(int index, std::int64_t value);
  KySqliteStatement& Bind(int index, double value);
  KySqliteStatement& Bind(int index, std::string_view text);
  KySqliteStatement& BindBlob(int index, std::span<const std::uint8_t> bytes);
  KySqliteStatement& BindNull(int index);

  // True while there is a row to read.
  bool Step();
  // Steps to the end: true when the statement ran without error.
  bool Run();
  void Reset();

  // Columns count from 0.
  int GetColumnCount() const { return sqlite3_column_count(Get()); }
  std::string GetColumnName(int column) const;
  int GetType(int column) const { return sqlite3_column_type(Get(), column); }
  std::int64_t GetInt64(int column) const { return sqlite3_column_int64(Get(), column); }
  double GetDouble(int column) const { return sqlite3_column_double(Get(), column); }
  std::string GetText(int column) const;
  std::span<const std::uint8_t> GetBlob(int column) const;

 private:
  struct Finalizer {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
  };

  std::unique_ptr<sqlite3_stmt, Finalizer> statement_;
  int lastResult_ = SQLITE_OK;
};

}  // namespace KyC
