// Requests run on a few threads of their own. Their answers wait in a queue for DeliverFetches.

#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "platform/fetching/fetch_bytes.h"
#include "platform/network.h"

namespace Platform {
namespace {

constexpr int kThreads = 6;

// Shared by the pool and the caller's PooledFetch, so it lives until both let go. The worker fills
// `bytes` before it queues the request under the lock, and the delivering thread reads them only
// after taking it from there.
struct Request {
  std::string url;
  FetchDone done;
  std::atomic<bool> cancelled = false;
  std::optional<std::string> bytes;
};

class Workers {
 public:
  Workers() {
    // Must come before the first thread, which may fetch at once.
    StartFetching();
    for (int i = 0; i < kThreads; ++i) threads_.emplace_back([this] { Work(); });
  }
  Workers(const Workers&) = delete;
  Workers& operator=(const Workers&) = delete;

  ~Workers() {
    {
      // Set under the lock, so that no worker can check the condition and fall asleep between the
      // change and the wake-up.
      const std::lock_guard lock(mutex_);
      stopping_ = true;
      for (const auto& request : waiting_) request->cancelled = true;
    }
    wake_.notify_all();
    // A worker may still be inside FetchBytes, so the join must come before StopFetching.
    threads_.clear();  // joins
    StopFetching();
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
    // The list is taken out whole, so callbacks run without the lock and may start new requests.
    return std::exchange(ended_, {});
  }

 private:
  void Work() {
    while (std::shared_ptr<Request> request = Next()) {
      // A request cancelled while waiting skips the network but still joins the ended ones, where
      // DeliverFetches drops it.
      if (!request->cancelled) request->bytes = FetchBytes(request->url, request->cancelled);
      const std::lock_guard lock(mutex_);
      ended_.push_back(std::move(request));
    }
  }

  std::shared_ptr<Request> Next() {
    std::unique_lock lock(mutex_);
    wake_.wait(lock, [this] { return stopping_ || !waiting_.empty(); });
    // Stopping wins over requests still waiting, which are left in the queue.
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

// Empty before the first use and again after StopFetchThreads; TheWorkers then makes a new pool.
std::unique_ptr<Workers>& Pool() {
  static std::unique_ptr<Workers> pool;
  return pool;
}

Workers& TheWorkers() {
  std::unique_ptr<Workers>& pool = Pool();
  if (!pool) pool = std::make_unique<Workers>();
  return *pool;
}

class PooledFetch : public Fetch {
 public:
  explicit PooledFetch(std::shared_ptr<Request> request) : request_(std::move(request)) {}
  PooledFetch(const PooledFetch&) = delete;
  PooledFetch& operator=(const PooledFetch&) = delete;
  ~PooledFetch() override { request_->cancelled = true; }

 private:
  std::shared_ptr<Request> request_;
};

}  // namespace

void SetUpFetching() { TheWorkers(); }

void StopFetchThreads() { Pool().reset(); }

void AbandonFetchThreads() { static_cast<void>(Pool().release()); }

std::unique_ptr<Fetch> StartFetch(const std::string& url, FetchDone done) {
  auto request = std::make_shared<Request>();
  request->url = url;
  request->done = std::move(done);
  // Passes a copy of the pointer, since the PooledFetch needs the request too.
  TheWorkers().Add(request);
  return std::make_unique<PooledFetch>(std::move(request));
}

void DeliverFetches() {
  for (const std::shared_ptr<Request>& request : TheWorkers().TakeEnded()) {
    // Checked right before each call, because an earlier callback in the same batch may have
    // destroyed this request's Fetch.
    if (!request->cancelled) request->done(std::move(request->bytes));
  }
}

}  // namespace Platform
