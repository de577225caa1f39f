#include "tests/support/tile_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <sstream>

namespace {

void SendAll(int connection, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t sent = ::send(connection, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    if (sent <= 0) return;
    bytes.remove_prefix(static_cast<size_t>(sent));
  }
}

// The path of the request's first line.
std::string ReadPath(int connection) {
  std::string request;
  char buffer[4096];
  while (request.find("\r\n\r\n") == std::string::npos) {
    const ssize_t got = ::recv(connection, buffer, sizeof buffer, 0);
    if (got <= 0) return "";
    request.append(buffer, static_cast<size_t>(got));
  }
  std::istringstream line(request.substr(0, request.find("\r\n")));
  std::string method;
  std::string path;
  line >> method >> path;
  return path;
}

}  // namespace

TileServer::TileServer() {
  listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof address;
  ::bind(listener_, reinterpret_cast<sockaddr*>(&address), length);
  ::listen(listener_, 64);
  ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
  port_ = ntohs(address.sin_port);
  acceptor_ = std::jthread([this] { Accept(); });
}

TileServer::~TileServer() {
  stopping_ = true;
  ::shutdown(listener_, SHUT_RDWR);
  ::close(listener_);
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
  const std::string path = ReadPath(connection);
  Answer answer{.status = 404};
  {
    const std::lock_guard lock(mutex_);
    ++counts_[path];
    if (const auto found = answers_.find(path); found != answers_.end()) answer = found->second;
  }
  if (!Sleep(answer.delaySeconds)) return;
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
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return true;
}
