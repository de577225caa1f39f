// A plug-in without a window of its own: it draws off the screen, and serves to run the host under a
// browser of this system. Such a browser has no timers to give a plug-in, so a thread of the window's keeps
// time and hands each timer's moment to the browser's thread.

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

#include "framework/npapi/browser.h"
#include "framework/npapi/instance.h"
#include "platform/native/offscreen_window.h"

namespace FB::Npapi {
namespace {

using Clock = std::chrono::steady_clock;

// The timers of one window. What the thread posts finds the window gone, or the timer still pending from
// its last moment, and then does nothing.
class Ticker {
 public:
  Ticker(NPP npp, std::function<void(unsigned)> fire)
      : state_(std::make_shared<State>(npp, std::move(fire))), thread_([state = state_] { state->Run(); }) {}
  Ticker(const Ticker&) = delete;
  Ticker& operator=(const Ticker&) = delete;
  ~Ticker() {
    state_->Stop();
    thread_.join();
  }

  void Start(unsigned id, int milliseconds) { state_->Start(id, milliseconds); }

 private:
  struct Timer {
    unsigned id;
    Clock::duration period;
    Clock::time_point next;
    bool pending = false;
  };

  struct State : std::enable_shared_from_this<State> {
    State(NPP instance, std::function<void(unsigned)> fired) : npp(instance), fire(std::move(fired)) {}

    void Start(unsigned id, int milliseconds) {
      const std::scoped_lock lock(mutex);
      const Clock::duration period = std::chrono::milliseconds(std::max(milliseconds, 1));
      timers.push_back({id, period, Clock::now() + period});
      woken.notify_one();
    }

    void Stop() {
      const std::scoped_lock lock(mutex);
      stopped = true;
      woken.notify_one();
    }

    void Run() {
      std::unique_lock lock(mutex);
      while (!stopped) {
        Clock::time_point next = Clock::time_point::max();
        for (Timer& timer : timers) {
          if (timer.next <= Clock::now() && !timer.pending) {
            timer.pending = true;
            Post(timer.id);
          }
          if (!timer.pending) next = std::min(next, timer.next);
        }
        woken.wait_until(lock, std::min(next, Clock::now() + std::chrono::milliseconds(50)));
      }
    }

    void Post(unsigned id) {
      CallOnBrowserThread(npp, [posted = weak_from_this(), id] {
        if (const std::shared_ptr<State> state = posted.lock()) state->Arrive(id);
      });
    }

    // On the browser's thread.
    void Arrive(unsigned id) {
      {
        const std::scoped_lock lock(mutex);
        for (Timer& timer : timers) {
          if (timer.id != id) continue;
          timer.pending = false;
          timer.next = Clock::now() + timer.period;
        }
        woken.notify_one();
      }
      fire(id);
    }

    NPP npp;
    std::function<void(unsigned)> fire;
    std::mutex mutex;
    std::condition_variable woken;
    std::vector<Timer> timers;
    bool stopped = false;
  };

  std::shared_ptr<State> state_;
  std::thread thread_;
};

class TickedWindow : public Platform::OffscreenWindow {
 public:
  TickedWindow(Instance& instance, Platform::WindowSize size)
      : OffscreenWindow(size), ticker_(instance.host->GetInstance(), [&instance](unsigned id) {
          instance.plugin->SendEvent(TimerEvent{id});
        }) {}

  double Now() const override {
    return std::chrono::duration<double>(Clock::now().time_since_epoch()).count();
  }
  void StartTimer(unsigned id, int milliseconds) override { ticker_.Start(id, milliseconds); }

 private:
  Ticker ticker_;
};

}  // namespace

NPError ChooseDrawing(NPP npp) {
  return Browser().setvalue(npp, NPPVpluginWindowBool, nullptr);  // null: no window of its own
}

void FitWindow(Instance& instance, const NPWindow& given) {
  const Platform::WindowSize size{static_cast<int>(given.width), static_cast<int>(given.height)};
  if (instance.window) {
    static_cast<TickedWindow&>(*instance.window).Resize(size);
    instance.plugin->SendEvent(ResizedEvent{});
    return;
  }
  instance.window = std::make_shared<TickedWindow>(instance, size);
  instance.plugin->SetWindow(instance.window);
}

bool HandleBrowserEvent(Instance&, void*) { return false; }

}  // namespace FB::Npapi
