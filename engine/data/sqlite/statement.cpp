/*
 * Wraps a prepared SQLite statement: prepare, bind, step, read the columns of the current row, and
 * reset to run again. Binding reports no error of its own, and Step keeps its last result so that
 * Run can tell the end from a failure.
 */
#include "engine/data/sqlite/statement.h"

namespace KyC {

KySqliteStatement::KySqliteStatement(KySqliteDatabase& database, std::string_view sql) {
  sqlite3_stmt* statement = nullptr;
  sqlite3_prepare_v2(database.Get(), sql.data(), static_cast<int>(sql.size()), &statement, nullptr);
  statement_.reset(statement);
}

KySqliteStatement& KySqliteStatement::Bind(int index, std::int64_t value) {
  sqlite3_bind_int64(Get(), index, value);
  return *this;
}

KySqliteStatement& KySqliteStatement::Bind(int index, double value) {
  sqlite3_bind_double(Get(), index, value);
  return *this;
}

KySqliteStatement& KySqliteStatement::Bind(int index, std::string_view text) {
  // SQLITE_TRANSIENT makes SQLite copy the text, so a caller may bind a temporary string.
  sqlite3_bind_text64(Get(), index, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
  return *this;
}

KySqliteStatement& KySqliteStatement::BindBlob(int index, std::span<const std::uint8_t> bytes) {
  // An empty blob is still a blob, not a null: SQLite needs an address for it.
  static constexpr std::uint8_t kNothing = 0;
  sqlite3_bind_blob64(Get(), index, bytes.empty() ? &kNothing : bytes.data(), bytes.size(), SQLITE_TRANSIENT);
  return *this;
}

KySqliteStatement& KySqliteStatement::BindNull(int index) {
  sqlite3_bind_null(Get(), index);
  return *this;
}

bool KySqliteStatement::Step() {
  // A statement that did not prepare ends as misuse, which makes Run answer false.
  lastResult_ = Get() ? sqlite3_step(Get()) : SQLITE_MISUSE;
  return lastResult_ == SQLITE_ROW;
}

bool KySqliteStatement::Run() {
  while (Step()) {
  }
  return lastResult_ == SQLITE_DONE;
}

void KySqliteStatement::Reset() {
  sqlite3_reset(Get());
  // A reset alone keeps the old values; cleared, a parameter that is not bound again is null.
  sqlite3_clear_bindings(Get());
}

std::string KySqliteStatement::GetColumnName(int column) const {
  const char* name = sqlite3_column_name(Get(), column);
  return name ? name : "";
}

std::string KySqliteStatement::GetText(int column) const {
  const auto* text = sqlite3_column_text(Get(), column);
  // The length is asked after the text, since fetching the text may convert the value.
  return text ? std::string(reinterpret_cast<const char*>(text), sqlite3_column_bytes(Get(), column)) : "";
}

// The bytes belong to SQLite and last until the next step or reset: copy what must outlive the
// row.
std::span<const std::uint8_t> KySqliteStatement::GetBlob(int column) const {
  const auto* bytes = static_cast<const std::uint8_t*>(sqlite3_column_blob(Get(), column));
  return bytes ? std::span(bytes, sqlite3_column_bytes(Get(), column)) : std::span<const std::uint8_t>();
}

}  // namespace KyC
