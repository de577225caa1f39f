#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace Platform {

// The bytes of a whole answer, or nothing: no connection, a status other than success, or more than a request
// may take.
using FetchDone = std::function<void(std::optional<std::string> bytes)>;

// A request on its way. Destroying it cancels it, and then its callback is never called.
class Fetch {
 public:
  virtual ~Fetch() = default;
};

// The most that one answer may hold.
inline constexpr size_t kMaxFetchBytes = 16 << 20;

// Asks for the bytes at a URL without waiting for them. `done` is called later, from DeliverFetches.
std::unique_ptr<Fetch> StartFetch(const std::string& url, FetchDone done);

// Calls back for the requests that have ended since, on the calling thread.
void DeliverFetches();

}  // namespace Platform
