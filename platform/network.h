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

// Ends the threads that requests run on, and the requests still waiting, which never call back. A library
// does this before it is unloaded, since threads cannot end while the system's loader holds its lock.
void StopFetchThreads();

// For a process that ends with the library still loaded: the system has ended the threads already, and the
// pool is let go without waiting for them.
void AbandonFetchThreads();

// A request that the caller waits for.
struct FetchNowRequest {
  std::string url;
  std::string authorization;   // the value of the header, or empty for none
  double timeoutSeconds = 10;  // for the whole answer; a browser keeps to none
};
struct FetchNowAnswer {
  int status = 0;  // 0 when nothing usable came: no connection, no answer in time, or too many bytes
  std::string bytes;
};

// Waits for the answer at the URL, whatever its status. A redirect is not followed while a login goes with
// the request, so the login reaches no other place.
FetchNowAnswer FetchNow(const FetchNowRequest& request);

}  // namespace Platform
