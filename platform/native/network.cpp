// Requests run on a few threads of their own with libcurl. Their answers wait in a queue for DeliverFetches.

#include "platform/network.h"

#include <curl/curl.h>

#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace Platform {
namespace {

constexpr int kThreads = 6;
constexpr long kTimeoutSeconds = 30;

struct Request {
  std::string url;
  FetchDone done;
  std::atomic<bool> cancelled = false;
  std::optional<std::string> bytes;
};

size_t Append(char* data, size_t size, size_t count, void* target) {
  auto& bytes = *static_cast<std::string*>(target);
  if (bytes.size() + size * count > kMaxFetchBytes) return 0;  // which makes libcurl give up
  bytes.append(data, size * count);
  return size * count;
}

int Progress(void* request, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  return static_cast<Request*>(request)->cancelled ? 1 : 0;
}

// Redirects are followed only without a login.
void SetUpRequest(CURL* curl, const std::string& url, bool withLogin) {
  curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
  curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, withLogin ? 0L : 1L);
  curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
}

std::optional<std::string> Get(Request& request) {
  CURL* curl = curl_easy_init();
  if (!curl) return std::nullopt;
  std::string bytes;
  SetUpRequest(curl, request.url, false);
  curl_easy_setopt(curl, CURLOPT_TIMEOUT, kTimeoutSeconds);
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &Append);
  curl_easy_setopt(curl, CURLOPT_WRITEDATA, &bytes);
  curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
  curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, &Progress);
  curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &request);
  const CURLcode result = curl_easy_perform(curl);
  long status = 0;
  curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
  curl_easy_cleanup(curl);
  if (result != CURLE_OK || status < 200 || status >= 300) return std::nullopt;
  return bytes;
}

class Workers {
 public:
  Workers() {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    for (int i = 0; i < kThreads; ++i) threads_.emplace_back([this] { Work(); });
  }

  ~Workers() {
    {
      const std::lock_guard lock(mutex_);
      stopping_ = true;
      for (const auto& request : waiting_) request->cancelled = true;
    }
    wake_.notify_all();
    threads_.clear();  // joins
    curl_global_cleanup();
  }

  void Add(std::shared_ptr<Request> request) {
    {
      const std::lock_guard lock(mutex_);
      waiting_.push_back(std::move(request));
    }
    wake_.notify_one();
  }

  std::vector<std::shared_ptr<Request>> TakeEnded() {
    const std::lock_guard lock(mutex_);
    return std::exchange(ended_, {});
  }

 private:
  void Work() {
    while (std::shared_ptr<Request> request = Next()) {
      if (!request->cancelled) request->bytes = Get(*request);
      const std::lock_guard lock(mutex_);
      ended_.push_back(std::move(request));
    }
  }

  std::shared_ptr<Request> Next() {
    std::unique_lock lock(mutex_);
    wake_.wait(lock, [this] { return stopping_ || !waiting_.empty(); });
    if (stopping_) return nullptr;
    std::shared_ptr<Request> request = std::move(waiting_.front());
    waiting_.pop_front();
    return request;
  }

  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<std::shared_ptr<Request>> waiting_;
  std::vector<std::shared_ptr<Request>> ended_;
  bool stopping_ = false;
  std::vector<std::jthread> threads_;  // last, so that they stop before the rest goes
};

Workers& TheWorkers() {
  static Workers workers;
  return workers;
}

class NativeFetch : public Fetch {
 public:
  explicit NativeFetch(std::shared_ptr<Request> request) : request_(std::move(request)) {}
  ~NativeFetch() override { request_->cancelled = true; }

 private:
  std::shared_ptr<Request> request_;
};

}  // namespace

std::unique_ptr<Fetch> StartFetch(const std::string& url, FetchDone done) {
  auto request = std::make_shared<Request>();
  request->url = url;
  request->done = std::move(done);
  TheWorkers().Add(request);
  return std::make_unique<NativeFetch>(std::move(request));
}

void DeliverFetches() {
  for (const std::shared_ptr<Request>& request : TheWorkers().TakeEnded()) {
    if (!request->cancelled) request->done(std::move(request->bytes));
  }
}

FetchNowAnswer FetchNow(const FetchNowRequest& request) {
  TheWorkers();  // which sets libcurl up
  const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), &curl_easy_cleanup);
  if (!curl) return {};
  const bool withLogin = !request.authorization.empty();
  SetUpRequest(curl.get(), request.url, withLogin);
  const std::string header = "Authorization: " + request.authorization;
  const std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headers(
      withLogin ? curl_slist_append(nullptr, header.c_str()) : nullptr, &curl_slist_free_all);
  curl_easy_setopt(curl.get(), CURLOPT_HTTPHEADER, headers.get());
  curl_easy_setopt(curl.get(), CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeoutSeconds * 1000));
  FetchNowAnswer answer;
  curl_easy_setopt(curl.get(), CURLOPT_WRITEFUNCTION, &Append);
  curl_easy_setopt(curl.get(), CURLOPT_WRITEDATA, &answer.bytes);
  if (curl_easy_perform(curl.get()) != CURLE_OK) return {};
  long status = 0;
  curl_easy_getinfo(curl.get(), CURLINFO_RESPONSE_CODE, &status);
  answer.status = static_cast<int>(status);
  return answer;
}

}  // namespace Platform
