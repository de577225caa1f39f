#pragma once

#include "platform/window.h"

namespace Platform {

// The C++ side of a canvas that page/canvas_window.js keeps under the same id.
class CanvasWindow : public Window {
 public:
  explicit CanvasWindow(int id) : id_(id) {}

  WindowSize GetSize() const override { return size_; }
  bool MakeCurrent() override;
  double Now() const override;
  void StartTimer(unsigned id, int milliseconds) override;
  void SetCursor(Cursor cursor) override;
  bool IsKeyDown(Key key) const override;

  void Resize(WindowSize size) { size_ = size; }

 private:
  int id_;
  WindowSize size_;
};

}  // namespace Platform
