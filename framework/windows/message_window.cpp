/*
 * Runs a callback later on the thread that made the window, by way of that thread's message queue.
 * Post only queues a private message; when the message loop dispatches it, Procedure finds the
 * object through the window's user data and calls the callback. Other messages get the system's
 * default handling.
 */
#include "framework/windows/message_window.h"

#include "platform/windows/module.h"

namespace FB::Windows {
namespace {

constexpr UINT kPosted = WM_APP + 1;
constexpr const wchar_t* kClassName = L"OrvanePluginMessages";

void RegisterClassOnce() {
  static const ATOM registered = [] {
    WNDCLASSEXW type{};
    type.cbSize = sizeof(type);
    type.lpfnWndProc = DefWindowProcW;
    type.hInstance = Platform::ThisModule();
    type.lpszClassName = kClassName;
    return RegisterClassExW(&type);
  }();
  (void)registered;
}

// A window for messages only, of the library's class, which the first call registers.
HWND NewMessageWindow() {
  RegisterClassOnce();
  return CreateWindowExW(0, kClassName, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, Platform::ThisModule(),
                         nullptr);
}

}  // namespace

MessageWindow::MessageWindow(std::function<void()> onPosted)
    : onPosted_(std::move(onPosted)), window_(NewMessageWindow()) {
  // The pointer goes in before the procedure is swapped, so Procedure finds its object from its
  // first message on. Until then the class's DefWindowProcW answers, also during creation.
  SetWindowLongPtrW(window_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
  SetWindowLongPtrW(window_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&Procedure));
}

// Windows lets only the thread that made a window destroy it.
MessageWindow::~MessageWindow() { DestroyWindow(window_); }

void MessageWindow::Post() const { PostMessageW(window_, kPosted, 0, 0); }

LRESULT CALLBACK MessageWindow::Procedure(HWND window, UINT message, WPARAM word, LPARAM data) {
  if (message != kPosted) return DefWindowProcW(window, message, word, data);
  auto* self = reinterpret_cast<MessageWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  if (self) self->onPosted_();
  return 0;
}

}  // namespace FB::Windows
