#pragma once

#include <atomic>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/render/surface/tile_key.h"

// Where a server or a folder of tiles keeps a tile: /level/column/row.extension.
inline std::string TilePath(const KyC::KyTileKey& key, const std::string& extension = "png") {
  return "/" + std::to_string(key.level) + "/" + std::to_string(key.column) + "/" + std::to_string(key.row) +
         "." + extension;
}

// An HTTP server on loopback for tests: it answers each path as it is told, and counts what it is asked.
class TileServer {
 public:
  struct Answer {
    int status = 200;
    std::string body;
    double delaySeconds = 0;
    bool cut = false;   // closes the connection halfway through the body
    std::string login;  // "user:password" that Basic must bring, if any; else 401
  };

  TileServer();
  TileServer(const TileServer&) = delete;
  TileServer& operator=(const TileServer&) = delete;
  ~TileServer();

  // With no slash at the end.
  std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_); }
  // Paths that it was not told of are not found.
  void Serve(const std::string& path, Answer answer);
  int CountOf(const std::string& path) const;

 private:
  void Accept();
  void Respond(int connection);
  bool Sleep(double seconds) const;

  int listener_ = -1;
  int port_ = 0;
  std::atomic<bool> stopping_ = false;
  mutable std::mutex mutex_;
  std::map<std::string, Answer> answers_;
  std::map<std::string, int> counts_;
  std::vector<std::jthread> connections_;
  std::jthread acceptor_;
};
