#pragma once

#include <map>
#include <string>

#include "engine/data/store.h"

// A PostgreSQL server of the tests' own, on loopback, with its socket and its data in a folder of its own.
// It starts when a test first asks for it and stops when the tests end.
class PostgresServer {
 public:
  // Null, with the reason on the error stream, when no server could be started.
  static PostgresServer* Get();

  PostgresServer(const PostgresServer&) = delete;
  PostgresServer& operator=(const PostgresServer&) = delete;
  ~PostgresServer();

  // Its password holds characters that mean something in a connection string.
  KyC::KyServerLogin GetLogin() const;
  // A database of its own for each place that a test names, made when first asked for. Empty when it could
  // not be made.
  std::string GetDatabase(const std::string& place);
  const std::string& GetPassword() const { return password_; }

 private:
  PostgresServer() = default;
  bool Start();

  std::string folder_;
  std::string password_;
  int port_ = 0;
  bool running_ = false;
  std::map<std::string, std::string> databases_;
};
