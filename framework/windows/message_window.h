#pragma once

#include <windows.h>

#include <functional>

namespace FB::Windows {

// A window that no one sees. What is posted to it runs later, from the message loop of the thread that made
// it.
class MessageWindow {
 public:
  explicit MessageWindow(std::function<void()> onPosted);
  MessageWindow(const MessageWindow&) = delete;
  MessageWindow& operator=(const MessageWindow&) = delete;
  ~MessageWindow();

  void Post() const;

 private:
  static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM word, LPARAM data);

  std::function<void()> onPosted_;
  HWND window_ = nullptr;
};

}  // namespace FB::Windows
