// Database servers through the system's ODBC driver manager.

#include "platform/database.h"

// The narrow calls read and write the ANSI code page on Windows, so there UNICODE makes each call, text type
// and SQL_C_TCHAR the wide one, in UTF-16. Elsewhere they are the narrow ones, which take UTF-8 as it is.
#ifdef _WIN32
#ifndef UNICODE
#define UNICODE
#endif
#include <windows.h>  // whose types the ODBC headers take for granted there
#endif

#include <sql.h>
#include <sqlext.h>

#include <algorithm>
#include <cstring>
#include <iterator>

#include "platform/odbc/odbc_login.h"
#ifdef _WIN32
#include "platform/windows/text.h"
#endif

namespace Platform {
namespace {

// Text for the driver manager, with a closing NUL, and text from it.
#ifdef _WIN32
std::vector<SQLTCHAR> ToDriver(std::string_view utf8) {
  const std::wstring wide = Wide(utf8);
  // The range takes in the closing NUL after the text: "ab" gives three units.
  return {wide.c_str(), wide.c_str() + wide.size() + 1};
}
std::string FromDriver(const SQLTCHAR* text) { return Utf8(text); }
std::string FromDriver(const std::vector<std::uint8_t>& bytes) {
  std::wstring wide(bytes.size() / sizeof(SQLTCHAR), L'\0');
  // Copied, since bytes cannot be read in place as wide characters. Six bytes give three units.
  std::memcpy(wide.data(), bytes.data(), wide.size() * sizeof(SQLTCHAR));
  return Utf8(wide);
}
#else
std::vector<SQLTCHAR> ToDriver(std::string_view utf8) {
  std::vector<SQLTCHAR> text(utf8.begin(), utf8.end());
  // Added to an empty text too, so the driver, told SQL_NTS, always finds an end.
  text.push_back(0);
  return text;
}
std::string FromDriver(const SQLTCHAR* text) { return reinterpret_cast<const char*>(text); }
std::string FromDriver(const std::vector<std::uint8_t>& bytes) { return {bytes.begin(), bytes.end()}; }
#endif

// In seconds. ODBC takes such numbers inside a pointer argument, hence the casts where they are
// set.
constexpr SQLULEN kLoginSeconds = 10;
constexpr SQLULEN kStatementSeconds = 30;

// Owns one ODBC handle and frees it once. When allocation fails it holds SQL_NULL_HANDLE, which
// users test for before they go on.
class Handle {
 public:
  Handle(SQLSMALLINT type, SQLHANDLE parent) : type_(type) {
    if (SQLAllocHandle(type, parent, &handle_) != SQL_SUCCESS) handle_ = SQL_NULL_HANDLE;
  }
  Handle(const Handle&) = delete;
  Handle& operator=(const Handle&) = delete;
  ~Handle() {
    if (handle_ != SQL_NULL_HANDLE) SQLFreeHandle(type_, handle_);
  }
  SQLHANDLE Get() const { return handle_; }
  SQLSMALLINT GetType() const { return type_; }

 private:
  SQLSMALLINT type_;
  SQLHANDLE handle_ = SQL_NULL_HANDLE;
};

bool Succeeded(SQLRETURN result) { return result == SQL_SUCCESS || result == SQL_SUCCESS_WITH_INFO; }

// The driver's first message about the handle, in one line.
std::string Diagnose(const Handle& handle) {
  // Room for the five characters of an SQLSTATE and a NUL. The message's size is passed in
  // characters, not bytes; a longer message is cut to fit, which counts as success with info.
  SQLTCHAR state[6] = {};
  SQLTCHAR message[1024] = {};
  SQLINTEGER native = 0;
  SQLSMALLINT length = 0;
  if (!Succeeded(SQLGetDiagRec(handle.GetType(), handle.Get(), 1, state, &native, message, std::size(message),
                               &length)))
    return "the driver gave no reason";
  std::string text = FromDriver(message);
  std::replace(text.begin(), text.end(), '\n', ' ');
  return text;
}

// The errors of a connection and its statements, with the password taken out.
struct Errors {
  std::string password;
  // Shared by the database and its statements, so it holds the latest failure of any of them. A
  // success does not clear it.
  std::string last;

  bool Check(SQLRETURN result, const Handle& handle) {
    // SQL_NO_DATA is no failure: it ends a result, or tells that an UPDATE or DELETE touched no
    // row.
    if (Succeeded(result) || result == SQL_NO_DATA) return true;
    last = ScrubSecret(Diagnose(handle), password);
    return false;
  }
};

// A value kept for a parameter for as long as the statement may read it.
struct Parameter {
  SQLSMALLINT cType = SQL_C_CHAR;
  SQLSMALLINT sqlType = SQL_VARCHAR;
  std::vector<std::uint8_t> bytes;
  // Doubles as the null mark, so a parameter that was skipped over and never bound is sent as
  // null.
  SQLLEN length = SQL_NULL_DATA;
};

class OdbcStatement : public DatabaseStatement {
 public:
  // Keeps a reference to the database's errors, so a statement must be gone before its database.
  OdbcStatement(SQLHANDLE connection, Errors& errors)
      : handle_(SQL_HANDLE_STMT, connection), errors_(errors) {}

  bool Prepare(const std::string& sql) {
    if (handle_.Get() == SQL_NULL_HANDLE) return false;
    SQLSetStmtAttr(handle_.Get(), SQL_ATTR_QUERY_TIMEOUT, reinterpret_cast<SQLPOINTER>(kStatementSeconds), 0);
    return errors_.Check(SQLPrepare(handle_.Get(), ToDriver(sql).data(), SQL_NTS), handle_);
  }

  void Bind(int index, std::int64_t value) override {
    Keep(index, SQL_C_SBIGINT, SQL_BIGINT, &value, sizeof value);
  }
  void Bind(int index, double value) override { Keep(index, SQL_C_DOUBLE, SQL_DOUBLE, &value, sizeof value); }
  void Bind(int index, std::string_view text) override {
    const std::vector<SQLTCHAR> value = ToDriver(text);
    // The closing NUL is left out and the length is in bytes: "abc" keeps 3 bytes, or 6 where
    // characters are wide.
    Keep(index, SQL_C_TCHAR, SQL_LONGVARCHAR, value.data(), (value.size() - 1) * sizeof(SQLTCHAR));
  }
  void BindBytes(int index, std::span<const std::uint8_t> bytes) override {
    Keep(index, SQL_C_BINARY, SQL_LONGVARBINARY, bytes.data(), bytes.size());
  }
  void BindNull(int index) override {
    Parameter& parameter = At(index);
    // The old bytes and types may stay, since the length alone makes the value null.
    parameter.length = SQL_NULL_DATA;
  }

  bool Execute() override {
    // Rows left over from the last run would keep the statement from running again. With no cursor
    // open the call merely reports an error, which is ignored.
    SQLCloseCursor(handle_.Get());
    // An empty value still needs an address: a null one is taken for a missing value.
    static std::uint8_t nothing = 0;
    // Bound anew at each run, because the driver is given addresses: a later Bind may have moved
    // the bytes, or the parameters themselves as their vector grew.
    for (size_t i = 0; i < parameters_.size(); ++i) {
      Parameter& parameter = parameters_[i];
      // At least 1, since drivers may refuse a column size of 0 for an empty value.
      const SQLULEN size = std::max<SQLULEN>(parameter.bytes.size(), 1);
      const SQLRETURN bound = SQLBindParameter(
          handle_.Get(), static_cast<SQLUSMALLINT>(i + 1), SQL_PARAM_INPUT, parameter.cType,
          parameter.sqlType, size, 0, parameter.bytes.empty() ? &nothing : parameter.bytes.data(),
          static_cast<SQLLEN>(parameter.bytes.size()), &parameter.length);
      if (!errors_.Check(bound, handle_)) return false;
    }
    const SQLRETURN result = SQLExecute(handle_.Get());
    return errors_.Check(result, handle_);
  }

  bool Fetch() override {
    const SQLRETURN result = SQLFetch(handle_.Get());
    if (Succeeded(result)) return true;
    // The end of the rows also answers false but leaves the last error as it was; only a real
    // failure is noted.
    errors_.Check(result, handle_);
    return false;
  }

  // The catalog's answer becomes this statement's rows, which Fetch then reads as it does a
  // query's.
  bool AskTables(const std::string& name) {
    return errors_.Check(SQLTables(handle_.Get(), nullptr, 0, nullptr, 0, ToDriver(name).data(), SQL_NTS,
                                   ToDriver("TABLE").data(), SQL_NTS),
                         handle_);
  }

  // The server's types of that kind, as rows.
  bool AskTypes(SQLSMALLINT type) { return errors_.Check(SQLGetTypeInfo(handle_.Get(), type), handle_); }

  std::int64_t GetChangeCount() override {
    // Stays 0 if the call fails. A driver that cannot tell the count gives -1.
    SQLLEN count = 0;
    SQLRowCount(handle_.Get(), &count);
    return count;
  }

  std::optional<std::string> GetText(int column) override {
    // Nothing can mean a null or a failed read; only the failure sets the last error.
    std::optional<std::vector<std::uint8_t>> bytes = Read(column, SQL_C_TCHAR);
    if (!bytes) return std::nullopt;
    return FromDriver(*bytes);
  }

  std::optional<std::vector<std::uint8_t>> GetBytes(int column) override {
    return Read(column, SQL_C_BINARY);
  }

 private:
  // Grows the list to reach the index, which must be at least 1. Binding parameter 3 first makes 1
  // and 2 as well, both null. The reference holds only until the next growth.
  Parameter& At(int index) {
    if (parameters_.size() < static_cast<size_t>(index)) parameters_.resize(index);
    return parameters_[index - 1];
  }

  // Copies the value, so the caller's text or number may go as soon as Bind returns. Nothing
  // reaches the driver before Execute.
  void Keep(int index, SQLSMALLINT cType, SQLSMALLINT sqlType, const void* data, size_t size) {
    Parameter& parameter = At(index);
    parameter.cType = cType;
    parameter.sqlType = sqlType;
    const auto* bytes = static_cast<const std::uint8_t*>(data);
    parameter.bytes.assign(bytes, bytes + size);
    parameter.length = static_cast<SQLLEN>(size);
  }

  // In pieces, since a value may be longer than any buffer given.
  std::optional<std::vector<std::uint8_t>> Read(int column, SQLSMALLINT cType) {
    std::vector<std::uint8_t> value;
    std::uint8_t piece[4096];
    // Text comes with a closing NUL in each piece.
    const size_t terminator = cType == SQL_C_TCHAR ? sizeof(SQLTCHAR) : 0;
    // Each SQLGetData call goes on where the last one stopped. A narrow text of 5000 bytes comes
    // as 4095 with a warning that it was cut, then as 905 with plain success, which ends the loop.
    for (;;) {
      SQLLEN length = 0;
      // ODBC counts columns from 1 and this interface from 0.
      const SQLRETURN result = SQLGetData(handle_.Get(), static_cast<SQLUSMALLINT>(column + 1), cType, piece,
                                          sizeof piece, &length);
      // Nothing more to read; what has been gathered is the whole value.
      if (result == SQL_NO_DATA) break;
      if (!Succeeded(result)) {
        errors_.Check(result, handle_);
        return std::nullopt;
      }
      // Sets a null apart from an empty value, which has length 0 and gives an empty vector.
      if (length == SQL_NULL_DATA) return std::nullopt;
      const size_t room = sizeof piece - terminator;
      // The length tells what was left before this call, not what fits in the piece, or
      // SQL_NO_TOTAL when the driver does not know. In both cases a full piece has arrived.
      const size_t got = length == SQL_NO_TOTAL || static_cast<size_t>(length) > room ? room : length;
      value.insert(value.end(), piece, piece + got);
      if (result == SQL_SUCCESS) break;
    }
    return value;
  }

  Handle handle_;
  Errors& errors_;
  std::vector<Parameter> parameters_;
};

class OdbcDatabase : public Database {
 public:
  explicit OdbcDatabase(std::string password) : errors_{std::move(password), ""} {}
  OdbcDatabase(const OdbcDatabase&) = delete;
  OdbcDatabase& operator=(const OdbcDatabase&) = delete;

  // The steps depend on each other: the ODBC version must be declared before drivers are listed or
  // a connection is allocated, and the login's time limit must be set before connecting.
  bool Connect(const DatabaseLogin& login, std::string& error) {
    if (environment_.Get() == SQL_NULL_HANDLE) return Fail("no driver manager", error);
    SQLSetEnvAttr(environment_.Get(), SQL_ATTR_ODBC_VERSION, reinterpret_cast<SQLPOINTER>(SQL_OV_ODBC3), 0);
    // Only a name from the driver manager's own list goes on into the connection string.
    if (!IsInstalled(login.driver)) return Fail("no driver called " + login.driver + " is installed", error);
    const std::optional<std::string> text = MakeConnectionString(login);
    if (!text) return Fail("a part of the login holds a NUL", error);
    connection_.emplace(SQL_HANDLE_DBC, environment_.Get());
    SQLSetConnectAttr(connection_->Get(), SQL_ATTR_LOGIN_TIMEOUT, reinterpret_cast<SQLPOINTER>(kLoginSeconds),
                      0);
    SQLTCHAR answered[1024];
    SQLSMALLINT length = 0;
    // With NOPROMPT a login that lacks something fails here, where otherwise a driver might open a
    // dialog.
    const SQLRETURN result = SQLDriverConnect(connection_->Get(), nullptr, ToDriver(*text).data(), SQL_NTS,
                                              answered, std::size(answered), &length, SQL_DRIVER_NOPROMPT);
    // The driver's reason is read from the connection's handle, so this has to come before the
    // reset.
    if (!errors_.Check(result, *connection_)) {
      error = errors_.last;
      connection_.reset();
      return false;
    }
    connected_ = true;
    return true;
  }

  ~OdbcDatabase() override {
    // A connection has to be closed before its handle can be freed, and the members are freed
    // after this body.
    if (connected_) SQLDisconnect(connection_->Get());
  }

  std::unique_ptr<DatabaseStatement> Prepare(const std::string& sql) override {
    auto statement = std::make_unique<OdbcStatement>(connection_->Get(), errors_);
    if (!statement->Prepare(sql)) return nullptr;
    return statement;
  }

  bool Begin() override {
    // ODBC has no call to begin: with autocommit off, the next statement opens the transaction,
    // which lasts until End.
    return errors_.Check(SQLSetConnectAttr(connection_->Get(), SQL_ATTR_AUTOCOMMIT,
                                           reinterpret_cast<SQLPOINTER>(SQL_AUTOCOMMIT_OFF), 0),
                         *connection_);
  }

  bool Commit() override { return End(SQL_COMMIT); }
  void Rollback() override { End(SQL_ROLLBACK); }

  bool HasTable(const std::string& name) override {
    OdbcStatement tables(connection_->Get(), errors_);
    return tables.AskTables(name) && tables.Fetch();
  }

  std::string Quote(std::string_view name) override {
    const std::string quote = GetQuote();
    std::string quoted = quote;
    for (const char c : name) {
      quoted += c;
      // A quote inside the name is doubled so that it does not end the name early: with double
      // quotes, a"b becomes "a""b".
      if (std::string(1, c) == quote) quoted += c;
    }
    return quoted + quote;
  }

  std::string GetTypeName(ColumnKind kind) override {
    // Both tables are indexed by ColumnKind and must keep its order: kText is 2, which gives
    // SQL_LONGVARCHAR and "TEXT".
    static constexpr SQLSMALLINT kTypes[] = {SQL_BIGINT, SQL_DOUBLE, SQL_LONGVARCHAR, SQL_LONGVARBINARY};
    static constexpr const char* kFallbacks[] = {"BIGINT", "DOUBLE PRECISION", "TEXT", "BLOB"};
    const auto at = static_cast<size_t>(kind);
    OdbcStatement types(connection_->Get(), errors_);
    if (types.AskTypes(kTypes[at]) && types.Fetch()) {
      // The first column holds the type's name, and ODBC puts the closest match in the first row.
      // If the driver lists no such type, or gives no name, the fallback is used.
      if (std::optional<std::string> name = types.GetText(0)) return *name;
    }
    return kFallbacks[at];
  }

  std::string GetError() override { return errors_.last; }

 private:
  bool Fail(const std::string& reason, std::string& error) {
    error = reason;
    return false;
  }

  bool IsInstalled(const std::string& driver) {
    SQLTCHAR name[256];
    SQLTCHAR attributes[1024];
    SQLSMALLINT nameLength = 0;
    SQLSMALLINT attributesLength = 0;
    for (SQLUSMALLINT direction = SQL_FETCH_FIRST;
         Succeeded(SQLDrivers(environment_.Get(), direction, name, std::size(name), &nameLength, attributes,
                              std::size(attributes), &attributesLength));
         direction = SQL_FETCH_NEXT) {
      // The names must match exactly, upper and lower case included.
      if (driver == FromDriver(name)) return true;
    }
    return false;
  }

  std::string GetQuote() {
    SQLTCHAR quote[8] = {};
    SQLSMALLINT length = 0;
    // This call takes the buffer's size in bytes, unlike SQLDrivers and SQLGetDiagRec, which count
    // characters.
    SQLGetInfo(connection_->Get(), SQL_IDENTIFIER_QUOTE_CHAR, quote, sizeof quote, &length);
    const std::string spelt = FromDriver(quote);
    // ODBC answers a blank when the server has no quoting; the standard double quote is used then,
    // and also when nothing came.
    return spelt.empty() || spelt[0] == ' ' ? "\"" : spelt.substr(0, 1);
  }

  bool End(SQLSMALLINT how) {
    const bool ended = errors_.Check(SQLEndTran(SQL_HANDLE_DBC, connection_->Get(), how), *connection_);
    // Statements run after this commit on their own again, until the next Begin.
    SQLSetConnectAttr(connection_->Get(), SQL_ATTR_AUTOCOMMIT,
                      reinterpret_cast<SQLPOINTER>(SQL_AUTOCOMMIT_ON), 0);
    return ended;
  }

  Errors errors_;
  // Declared before the connection, so it is freed after it, as ODBC demands.
  Handle environment_{SQL_HANDLE_ENV, SQL_NULL_HANDLE};
  std::optional<Handle> connection_;
  // Set only once the login has succeeded, so the destructor does not disconnect what never
  // connected.
  bool connected_ = false;
};

}  // namespace

std::unique_ptr<Database> ConnectDatabase(const DatabaseLogin& login, std::string& error) {
  auto database = std::make_unique<OdbcDatabase>(login.password);
  // The reason is already in `error`, which outlives the database dropped here.
  if (!database->Connect(login, error)) return nullptr;
  return database;
}

}  // namespace Platform
