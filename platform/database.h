#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Platform {

// How to reach a database server through the system's driver manager.
struct DatabaseLogin {
  std::string driver;  // a driver's name as the driver manager lists it, never a library's path
  std::string server;  // host, or host:port
  std::string database;
  std::string user;
  std::string password;  // goes to the server only, and into no message
};

// The kinds of column that a store asks the server for.
enum class ColumnKind { kInteger, kReal, kText, kBytes };

// One statement, prepared once and run as often as wanted. Every value is a bound parameter.
class DatabaseStatement {
 public:
  virtual ~DatabaseStatement() = default;

  // Parameters count from 1, and keep their values until they are bound again.
  virtual void Bind(int index, std::int64_t value) = 0;
  virtual void Bind(int index, double value) = 0;
  virtual void Bind(int index, std::string_view text) = 0;
  virtual void BindBytes(int index, std::span<const std::uint8_t> bytes) = 0;
  virtual void BindNull(int index) = 0;

  // False, with the reason in the database's GetError, when it fails.
  virtual bool Execute() = 0;
  // True while there is a row to read.
  virtual bool Fetch() = 0;
  // The rows that the last execution changed.
  virtual std::int64_t GetChangeCount() = 0;

  // Columns count from 0. Nothing for a null.
  virtual std::optional<std::string> GetText(int column) = 0;
  virtual std::optional<std::vector<std::uint8_t>> GetBytes(int column) = 0;
};

class Database {
 public:
  virtual ~Database() = default;

  // Null, with the reason in GetError, when the text does not prepare.
  virtual std::unique_ptr<DatabaseStatement> Prepare(const std::string& sql) = 0;
  virtual bool Begin() = 0;
  virtual bool Commit() = 0;
  virtual void Rollback() = 0;

  // Whether the server's catalog lists a table of that name.
  virtual bool HasTable(const std::string& name) = 0;
  // A table or column name, quoted as this server quotes them.
  virtual std::string Quote(std::string_view name) = 0;
  // What this server calls a column of that kind.
  virtual std::string GetTypeName(ColumnKind kind) = 0;
  // The last failure, in one line, without the password.
  virtual std::string GetError() = 0;
};

// Null, with the reason in `error`, when there is no such driver or it cannot connect. Logging in and each
// statement have a time limit.
std::unique_ptr<Database> ConnectDatabase(const DatabaseLogin& login, std::string& error);

}  // namespace Platform
