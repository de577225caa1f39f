/*
 * Stands in for a system window where there is none to talk to. What the program asks of it, such
 * as timers, a cursor or a presented frame, is only recorded for the owner to read; what the
 * system would tell is set by the owner.
 */
#pragma once

#include <set>
#include <vector>

#include "platform/window.h"

namespace Platform {

// A window that no one sees. Its owner plays the system: it moves the clock, holds keys and raises the
// timers.
class OffscreenWindow : public Window {
 public:
  explicit OffscreenWindow(WindowSize size);
  OffscreenWindow(const OffscreenWindow&) = delete;
  OffscreenWindow& operator=(const OffscreenWindow&) = delete;
  ~OffscreenWindow() override;

  WindowSize GetSize() const override { return size_; }
  bool MakeCurrent() override;
  void Present() override { ++framesPresented_; }
  double Now() const override { return now_; }
  // Keeps the id and drops the interval. Starting the same timer twice lists it twice.
  void StartTimer(unsigned id, int) override { timers_.push_back(id); }
  void SetCursor(Cursor cursor) override { cursor_ = cursor; }
  bool IsKeyDown(Key key) const override { return keysDown_.contains(key); }

  // The drawing surface follows at the next MakeCurrent.
  void Resize(WindowSize size) { size_ = size; }
  void AdvanceClock(double seconds) { now_ += seconds; }
  void HoldKeys(std::set<Key> keys) { keysDown_ = std::move(keys); }

  const std::vector<unsigned>& GetTimers() const { return timers_; }
  Cursor GetCursor() const { return cursor_; }
  int GetFramesPresented() const { return framesPresented_; }

 private:
  // Defined in the source file, which is why the destructor is defined there too: unique_ptr needs
  // the whole type to delete it.
  class Context;

  WindowSize size_;
  std::unique_ptr<Context> context_;
  double now_ = 0;
  std::vector<unsigned> timers_;
  std::set<Key> keysDown_;
  Cursor cursor_ = Cursor::kArrow;
  int framesPresented_ = 0;
};

}  // namespace Platform
