/*
 * Runs a throwaway PostgreSQL server for the tests through its command-line programs. Get starts
 * it once: Start makes a temporary folder, sets up the data with a random password and launches
 * the server on a free loopback port. GetDatabase then connects with that login to create
 * databases on demand, and the destructor stops the server before it deletes the folder.
 */
#include "tests/support/postgres_server.h"

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <random>

#include "platform/database.h"

namespace {

const std::string kPrograms = "/usr/lib/postgresql/15/bin/";

// initdb and postgres refuse to run as root, so root runs them as the system's postgres user.
std::string AsServer(const std::string& command) {
  // The output is thrown away, so callers learn the outcome from the exit status alone, where 0 is
  // success.
  return (getuid() == 0 ? "runuser -u postgres -- " : "") + command + " >/dev/null 2>&1";
}

// A port that nothing listens on now.
int FreePort() {
  const int probe = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof address;
  // The address still has port 0, which lets the kernel choose one. getsockname then writes the
  // chosen port into `address`, in network byte order.
  const bool found = bind(probe, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
                     getsockname(probe, reinterpret_cast<sockaddr*>(&address), &length) == 0;
  close(probe);
  return found ? ntohs(address.sin_port) : 0;
}

std::string RandomWord() {
  std::random_device device;
  std::string word;
  for (int i = 0; i < 16; ++i) word += static_cast<char>('a' + device() % 26);
  return word;
}

}  // namespace

PostgresServer* PostgresServer::Get() {
  // Runs once in the process. A failed start is remembered as null and not tried again, and a
  // started server is stopped when statics are destroyed.
  static const std::unique_ptr<PostgresServer> server = [] {
    std::unique_ptr<PostgresServer> started(new PostgresServer());
    if (!started->Start()) started.reset();
    return started;
  }();
  return server.get();
}

bool PostgresServer::Start() {
  char pattern[] = "/tmp/orvane_postgres_XXXXXX";
  // mkdtemp writes the folder's name over the X's, so the pattern has to be a writable array.
  if (!mkdtemp(pattern)) return false;
  folder_ = pattern;
  password_ = RandomWord() + ";}{='" + RandomWord();
  port_ = FreePort();
  const std::string passwordFile = folder_ + "/password";
  std::ofstream(passwordFile) << password_ << '\n';
  // mkdtemp opens the folder to its owner only, so as root it must be handed to the postgres user.
  // This comes after the password file is written, so that the file changes owner too.
  if (getuid() == 0 && std::system(("chown -R postgres: " + folder_).c_str()) != 0) return false;
  const std::string data = folder_ + "/data";
  if (std::system(AsServer(kPrograms + "initdb -D " + data + " -U tester --pwfile=" + passwordFile +
                           " -A scram-sha-256 --no-sync -E UTF8 --locale=C.UTF-8")
                      .c_str()) != 0) {
    std::cerr << "initdb failed in " << folder_ << '\n';
    return false;
  }
  // Only initdb needs the file.
  std::filesystem::remove(passwordFile);
  // With -w, pg_ctl returns once the server is ready, so tests can connect straight away. Data
  // that is deleted anyway needs no fsync.
  running_ = std::system(AsServer(kPrograms + "pg_ctl -D " + data + " -l " + folder_ + "/log -w -o \"-c " +
                                  "listen_addresses=127.0.0.1 -p " + std::to_string(port_) + " -k " +
                                  folder_ + " -c fsync=off\" start")
                             .c_str()) == 0;
  if (!running_) std::cerr << "the server did not start; see " << folder_ << "/log\n";
  return running_;
}

PostgresServer::~PostgresServer() {
  // An immediate stop skips the orderly shutdown, as the data is not kept, but -w still waits so
  // that the folder isn't deleted under a running server.
  if (running_)
    std::system(AsServer(kPrograms + "pg_ctl -D " + folder_ + "/data -m immediate -w stop").c_str());
  std::error_code error;
  // The error_code form keeps a failed removal from throwing out of the destructor.
  std::filesystem::remove_all(folder_, error);
}

std::string PostgresServer::GetDatabase(const std::string& place) {
  if (const auto found = databases_.find(place); found != databases_.end()) return found->second;
  const KyC::KyServerLogin login = GetLogin();
  std::string error;
  auto server = Platform::ConnectDatabase(
      {login.driver, login.server, login.database, login.user, login.password}, error);
  // Numbered by the databases made so far: place_1, then place_2. A failed creation adds no entry,
  // so its number is used again.
  const std::string name = "place_" + std::to_string(databases_.size() + 1);
  // Run outside a transaction, because PostgreSQL refuses CREATE DATABASE inside one.
  auto create = server ? server->Prepare("CREATE DATABASE " + server->Quote(name)) : nullptr;
  if (!create || !create->Execute()) {
    std::cerr << "cannot make the database " << name << ": " << (server ? server->GetError() : error) << '\n';
    return "";
  }
  return databases_[place] = name;
}

KyC::KyServerLogin PostgresServer::GetLogin() const {
  return {.driver = "PostgreSQL Unicode",
          .server = "127.0.0.1:" + std::to_string(port_),
          .database = "postgres",
          .user = "tester",
          .password = password_};
}
