/*
 * Listens on a loopback port and answers each HTTP request from a table that tests fill. One
 * thread accepts connections and gives each a thread of its own, which reads one request head,
 * counts its path, looks up the answer, waits out any delay, sends and closes. Tests and
 * connection threads share the answers and counts under one mutex. Destruction stops and joins
 * these threads.
 */
#include "tests/support/tile_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <strings.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <sstream>
#include <system_error>

namespace {

void SendAll(int connection, std::string_view bytes) {
  while (!bytes.empty()) {
    // Without MSG_NOSIGNAL, a client that hung up early would end the whole test process with
    // SIGPIPE.
    const ssize_t sent = ::send(connection, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    if (sent <= 0) return;
    bytes.remove_prefix(static_cast<size_t>(sent));
  }
}

struct Request {
  std::string path;  // of the first line
  std::string authorization;
};

Request ReadRequest(int connection) {
  std::string head;
  char buffer[4096];
  // The blank line that ends the head may arrive split over two reads, so the search covers all
  // bytes so far.
  while (head.find("\r\n\r\n") == std::string::npos) {
    const ssize_t got = ::recv(connection, buffer, sizeof buffer, 0);
    if (got <= 0) return {};
    head.append(buffer, static_cast<size_t>(got));
  }
  std::istringstream lines(head);
  Request request;
  std::string line;
  std::getline(lines, line);
  // The method lands in `line` and is dropped: "GET /3/4/5.png HTTP/1.1" leaves "/3/4/5.png" as
  // the path.
  std::istringstream(line) >> line >> request.path;
  while (std::getline(lines, line)) {
    if (line.size() > 15 && strncasecmp(line.c_str(), "authorization: ", 15) == 0)
      request.authorization = line.substr(15, line.find_last_not_of('\r') - 14);
  }
  return request;
}

// Another base64 than the engine's, to check it.
std::string Basic(const std::string& login) {
  static constexpr char kDigits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string text;
  int bits = 0;
  unsigned value = 0;
  for (const unsigned char c : login) {
    value = value << 8 | c;
    for (bits += 8; bits >= 6; bits -= 6) text += kDigits[value >> (bits - 6) & 63];
  }
  // One or two bytes left over leave 2 or 4 bits, filled up with zeros: "a" gives "YQ", then "==".
  if (bits > 0) text += kDigits[value << (6 - bits) & 63];
  while (text.size() % 4) text += '=';
  return "Basic " + text;
}

}  // namespace

TileServer::TileServer() : listener_(::socket(AF_INET, SOCK_STREAM, 0)) {
  // The port stays zero, so the system picks a free one, which getsockname then tells.
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof address;
  if (::bind(listener_, reinterpret_cast<sockaddr*>(&address), length) != 0 || ::listen(listener_, 64) != 0)
    throw std::system_error(errno, std::generic_category(), "the tile server cannot listen on loopback");
  ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
  port_ = ntohs(address.sin_port);
  acceptor_ = std::jthread([this] { Accept(); });
}

TileServer::~TileServer() {
  stopping_ = true;
  ::shutdown(listener_, SHUT_RDWR);
  ::close(listener_);
  // The acceptor must end first, since it adds to `connections_`; clearing that then joins each
  // connection's thread. Holding the mutex here would deadlock with Respond.
  acceptor_.join();
  connections_.clear();
}

void TileServer::Serve(const std::string& path, Answer answer) {
  const std::lock_guard lock(mutex_);
  answers_[path] = std::move(answer);
}

int TileServer::CountOf(const std::string& path) const {
  const std::lock_guard lock(mutex_);
  const auto found = counts_.find(path);
  return found == counts_.end() ? 0 : found->second;
}

void TileServer::Accept() {
  while (!stopping_) {
    const int connection = ::accept(listener_, nullptr, nullptr);
    if (connection < 0) return;
    const std::lock_guard lock(mutex_);
    connections_.emplace_back([this, connection] {
      Respond(connection);
      ::close(connection);
    });
  }
}

void TileServer::Respond(int connection) {
  const Request request = ReadRequest(connection);
  Answer answer{.status = 404};
  {
    const std::lock_guard lock(mutex_);
    // Counted before the login check and the delay, so refused and still waiting requests count
    // too.
    ++counts_[request.path];
    if (const auto found = answers_.find(request.path); found != answers_.end()) answer = found->second;
  }
  if (!answer.login.empty() && request.authorization != Basic(answer.login)) answer = {.status = 401};
  if (!Sleep(answer.delaySeconds)) return;
  // The length is that of the whole body even when cut: of 10 bytes promised, 5 come.
  const std::string head = "HTTP/1.1 " + std::to_string(answer.status) +
                           " Answer\r\nContent-Length: " + std::to_string(answer.body.size()) +
                           "\r\nConnection: close\r\n\r\n";
  SendAll(connection, head);
  SendAll(connection,
          answer.cut ? std::string_view(answer.body).substr(0, answer.body.size() / 2) : answer.body);
}

bool TileServer::Sleep(double seconds) const {
  const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  while (std::chrono::steady_clock::now() < until) {
    if (stopping_) return false;
    // Short naps let a long delay end soon after `stopping_` is set.
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return true;
}
