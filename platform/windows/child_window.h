#pragma once

#include <windows.h>

#include <functional>
#include <memory>

#include "platform/window.h"

namespace Platform {

// A window inside one that a host is given, with an OpenGL 3.3 context of its own. The host hears its
// messages first: answering true means that the message was handled.
class ChildWindow : public Window {
 public:
  using MessageListener = std::function<bool(UINT message, WPARAM word, LPARAM data)>;

  ChildWindow(HWND parent, const RECT& area, MessageListener listener);
  ChildWindow(const ChildWindow&) = delete;
  ChildWindow& operator=(const ChildWindow&) = delete;
  ~ChildWindow() override;

  HWND GetHandle() const { return window_; }
  void Move(const RECT& area);

  WindowSize GetSize() const override;
  bool MakeCurrent() override;
  void Present() override;
  double Now() const override;
  void StartTimer(unsigned id, int milliseconds) override;
  void SetCursor(Cursor cursor) override;
  bool IsKeyDown(Key key) const override;
  void TrackMouse(int hoverMilliseconds) override;

 private:
  class Context;

  static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM word, LPARAM data);

  MessageListener listener_;
  double pixelRatio_;  // the system's, which stays for the life of a program that declares no awareness of it
  HWND window_ = nullptr;
  HCURSOR cursor_;  // the arrow, until the engine asks for another
  std::unique_ptr<Context> context_;
  bool contextFailed_ = false;
};

}  // namespace Platform
