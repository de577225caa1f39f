// Requests go to the page's fetch. Its answers wait here for DeliverFetches.

#include "platform/network.h"

#include <map>
#include <vector>

#include "platform/web/page_link.h"

// Supplied by page/network.js.
PAGE_IMPORT("network", "start") void PageStartFetch(int id, const char* url, size_t length);
PAGE_IMPORT("network", "cancel") void PageCancelFetch(int id);
// Answers the status, or 0; the size and the bytes of the answer are taken after.
PAGE_IMPORT("network", "fetchNow")
int PageFetchNow(const char* url, size_t urlLength, const char* authorization, size_t authorizationLength);
PAGE_IMPORT("network", "fetchedNowSize") size_t PageFetchedNowSize();
PAGE_IMPORT("network", "takeFetchedNow") void PageTakeFetchedNow(char* bytes);

namespace Platform {
namespace {

struct Request {
  FetchDone done;
  std::string bytes;
  bool ended = false;
  bool succeeded = false;
};

std::map<int, Request> requests;
int lastId = 0;

class WebFetch : public Fetch {
 public:
  explicit WebFetch(int id) : id_(id) {}
  WebFetch(const WebFetch&) = delete;
  WebFetch& operator=(const WebFetch&) = delete;
  ~WebFetch() override {
    const auto request = requests.find(id_);
    if (request == requests.end()) return;
    if (!request->second.ended) PageCancelFetch(id_);
    requests.erase(request);
  }

 private:
  int id_;
};

Request* Find(int id) {
  const auto request = requests.find(id);
  return request == requests.end() ? nullptr : &request->second;
}

}  // namespace

std::unique_ptr<Fetch> StartFetch(const std::string& url, FetchDone done) {
  const int id = ++lastId;
  requests[id].done = std::move(done);
  PageStartFetch(id, url.data(), url.size());
  return std::make_unique<WebFetch>(id);
}

void DeliverFetches() {
  std::vector<int> ended;
  for (const auto& [id, request] : requests) {
    if (request.ended) ended.push_back(id);
  }
  // A callback may start or cancel others.
  for (const int id : ended) {
    const auto request = requests.find(id);
    if (request == requests.end()) continue;
    FetchDone done = std::move(request->second.done);
    std::optional<std::string> bytes;
    if (request->second.succeeded) bytes = std::move(request->second.bytes);
    requests.erase(request);
    done(std::move(bytes));
  }
}

FetchNowAnswer FetchNow(const FetchNowRequest& request) {
  FetchNowAnswer answer;
  answer.status = PageFetchNow(request.url.data(), request.url.size(), request.authorization.data(),
                               request.authorization.size());
  if (answer.status == 0) return answer;
  answer.bytes.resize(PageFetchedNowSize());
  PageTakeFetchedNow(answer.bytes.data());
  return answer;
}

}  // namespace Platform

// Where the page is to put the answer's bytes, or null when no request of that id waits for them.
PAGE_EXPORT("fetchBuffer") char* FetchBuffer(int id, size_t size) {
  Platform::Request* request = Platform::Find(id);
  if (!request || size > Platform::kMaxFetchBytes) return nullptr;
  request->bytes.resize(size);
  return request->bytes.data();
}

PAGE_EXPORT("fetchEnded") void FetchEnded(int id, bool succeeded) {
  if (Platform::Request* request = Platform::Find(id)) {
    request->ended = true;
    request->succeeded = succeeded;
  }
}
