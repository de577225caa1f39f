#include "platform/windows/child_window.h"

#include <glad/gl.h>
#include <glad/wgl.h>

#include <algorithm>

#include "platform/system.h"
#include "platform/windows/module.h"

namespace Platform {
namespace {

constexpr const wchar_t* kClassName = L"OrvanePluginWindow";

// Device pixels to one CSS pixel.
double SystemPixelRatio() {
  const HDC screen = GetDC(nullptr);
  const double ratio = GetDeviceCaps(screen, LOGPIXELSX) / 96.0;
  ReleaseDC(nullptr, screen);
  return ratio;
}

// The system's cursors by number, as its headers give them only for the narrow calls.
WORD SystemCursorFor(Cursor cursor) {
  constexpr WORD kArrow = 32512;
  constexpr WORD kCross = 32515;
  constexpr WORD kSizeNorthSouth = 32645;
  constexpr WORD kSizeAll = 32646;
  constexpr WORD kNo = 32648;
  constexpr WORD kHand = 32649;
  switch (cursor) {
    case Cursor::kArrow:
      return kArrow;
    case Cursor::kMove:
    case Cursor::kTurn:
    case Cursor::kClosedHand:
      return kSizeAll;
    case Cursor::kOpenHand:
    case Cursor::kPointingHand:
      return kHand;
    case Cursor::kZoom:
      return kSizeNorthSouth;
    case Cursor::kForbidden:
      return kNo;
    case Cursor::kDraw:
    case Cursor::kMeasure:
    case Cursor::kTrack:
    case Cursor::kRectangle:
      return kCross;
  }
  return kArrow;
}

HCURSOR CursorFor(Cursor cursor) { return LoadCursorW(nullptr, MAKEINTRESOURCEW(SystemCursorFor(cursor))); }

void RegisterClassOnce() {
  static const ATOM registered = [] {
    WNDCLASSEXW type{};
    type.cbSize = sizeof(type);
    type.style = CS_OWNDC | CS_DBLCLKS;  // a GL context keeps its device context
    type.lpfnWndProc = DefWindowProcW;
    type.hInstance = ThisModule();
    type.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(SystemCursorFor(Cursor::kArrow)));
    type.lpszClassName = kClassName;
    return RegisterClassExW(&type);
  }();
  (void)registered;
}

// A child of `parent` over `area`, of the library's class, which the first call registers.
HWND NewChildWindow(HWND parent, const RECT& area) {
  RegisterClassOnce();
  return CreateWindowExW(0, kClassName, L"", WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN,
                         area.left, area.top, area.right - area.left, area.bottom - area.top, parent, nullptr,
                         ThisModule(), nullptr);
}

// Functions of OpenGL 1.1 come from its library; the rest only from the context.
GLADapiproc FindFunction(const char* name) {
  const PROC found = wglGetProcAddress(name);
  const auto value = reinterpret_cast<INT_PTR>(found);
  if (value > 3 || value < -1) return reinterpret_cast<GLADapiproc>(found);
  return reinterpret_cast<GLADapiproc>(GetProcAddress(GetModuleHandleW(L"opengl32.dll"), name));
}

// OpenGL 3.3 without immutable textures, which came later: the same levels of bytes, made one by one. The
// engine keeps only RGBA bytes in arrays of textures.
void APIENTRY TexStorage3D(GLenum target, GLsizei levels, GLenum format, GLsizei width, GLsizei height,
                           GLsizei layers) {
  for (GLsizei level = 0; level < levels; ++level) {
    glTexImage3D(target, level, static_cast<GLint>(format), std::max(width >> level, 1),
                 std::max(height >> level, 1), layers, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  }
  glTexParameteri(target, GL_TEXTURE_MAX_LEVEL, levels - 1);
}

}  // namespace

// A core context of OpenGL 3.3 on the window's device context. The legacy context that WGL makes first only
// serves to find the function that makes the real one.
class ChildWindow::Context {
 public:
  explicit Context(HWND window) : device_(GetDC(window)) {
    PIXELFORMATDESCRIPTOR format{};
    format.nSize = sizeof(format);
    format.nVersion = 1;
    // Copying keeps the frame shown in the back buffer too, for whoever wants a picture of it.
    format.dwFlags = PFD_DRAW_TO_WINDOW | PFD_SUPPORT_OPENGL | PFD_DOUBLEBUFFER | PFD_SWAP_COPY;
    format.iPixelType = PFD_TYPE_RGBA;
    format.cColorBits = 32;
    format.cAlphaBits = 8;
    format.cDepthBits = 24;
    format.cStencilBits = 8;
    if (!SetPixelFormat(device_, ChoosePixelFormat(device_, &format), &format)) return;
    const HGLRC legacy = wglCreateContext(device_);
    if (!legacy) return;
    if (wglMakeCurrent(device_, legacy) && gladLoadWGL(device_, &FindFunction) &&
        GLAD_WGL_ARB_create_context_profile) {
      const int wanted[] = {
          WGL_CONTEXT_MAJOR_VERSION_ARB,    3, WGL_CONTEXT_MINOR_VERSION_ARB, 3, WGL_CONTEXT_PROFILE_MASK_ARB,
          WGL_CONTEXT_CORE_PROFILE_BIT_ARB, 0};
      context_ = wglCreateContextAttribsARB(device_, nullptr, wanted);
    }
    wglMakeCurrent(nullptr, nullptr);
    wglDeleteContext(legacy);
    if (!context_ || !wglMakeCurrent(device_, context_)) return;
    const int version = gladLoadGL(&FindFunction);
    ready_ = GLAD_VERSION_MAJOR(version) * 10 + GLAD_VERSION_MINOR(version) >= 33;
    if (!ready_) return;
    if (!glad_glTexStorage3D) glad_glTexStorage3D = &TexStorage3D;
    glEnable(GL_PROGRAM_POINT_SIZE);  // as OpenGL ES always has it
  }
  Context(const Context&) = delete;
  Context& operator=(const Context&) = delete;
  ~Context() {
    wglMakeCurrent(nullptr, nullptr);
    if (context_) wglDeleteContext(context_);
  }

  bool IsReady() const { return ready_; }
  bool MakeCurrent() const { return ready_ && wglMakeCurrent(device_, context_); }
  void Present() const { SwapBuffers(device_); }

 private:
  HDC device_;
  HGLRC context_ = nullptr;
  bool ready_ = false;
};

ChildWindow::ChildWindow(HWND parent, const RECT& area, MessageListener listener)
    : listener_(std::move(listener)),
      pixelRatio_(SystemPixelRatio()),
      window_(NewChildWindow(parent, area)),
      cursor_(CursorFor(Cursor::kArrow)) {
  SetWindowLongPtrW(window_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
  SetWindowLongPtrW(window_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&Procedure));
}

ChildWindow::~ChildWindow() {
  Close();
  context_.reset();
  SetWindowLongPtrW(window_, GWLP_USERDATA, 0);
  DestroyWindow(window_);
}

void ChildWindow::Move(const RECT& area) {
  MoveWindow(window_, area.left, area.top, area.right - area.left, area.bottom - area.top, TRUE);
}

WindowSize ChildWindow::GetSize() const {
  RECT client{};
  GetClientRect(window_, &client);
  return {static_cast<int>((client.right - client.left) / pixelRatio_),
          static_cast<int>((client.bottom - client.top) / pixelRatio_), pixelRatio_};
}

// Without OpenGL 3.3 the scripts still work; the reason is told once.
bool ChildWindow::MakeCurrent() {
  if (!context_ && !contextFailed_) {
    context_ = std::make_unique<Context>(window_);
    if (!context_->IsReady()) {
      context_.reset();
      contextFailed_ = true;
      Report("the globe is not drawn: this system has no OpenGL 3.3");
    }
  }
  return context_ && context_->MakeCurrent();
}

void ChildWindow::Present() {
  if (context_) context_->Present();
}

double ChildWindow::Now() const {
  LARGE_INTEGER frequency;
  LARGE_INTEGER now;
  QueryPerformanceFrequency(&frequency);
  QueryPerformanceCounter(&now);
  return static_cast<double>(now.QuadPart) / static_cast<double>(frequency.QuadPart);
}

void ChildWindow::StartTimer(unsigned id, int milliseconds) {
  SetTimer(window_, id, static_cast<UINT>(milliseconds), nullptr);
}

void ChildWindow::SetCursor(Cursor cursor) {
  cursor_ = CursorFor(cursor);
  ::SetCursor(cursor_);
}

bool ChildWindow::IsKeyDown(Key key) const { return (GetAsyncKeyState(static_cast<int>(key)) & 0x8000) != 0; }

void ChildWindow::TrackMouse(int hoverMilliseconds) {
  TRACKMOUSEEVENT tracking{sizeof(tracking), TME_HOVER | TME_LEAVE, window_,
                           static_cast<DWORD>(hoverMilliseconds)};
  TrackMouseEvent(&tracking);
}

LRESULT CALLBACK ChildWindow::Procedure(HWND window, UINT message, WPARAM word, LPARAM data) {
  auto* self = reinterpret_cast<ChildWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  // The system would put the class's arrow back at each move of the mouse.
  if (self && message == WM_SETCURSOR && LOWORD(data) == HTCLIENT) {
    ::SetCursor(self->cursor_);
    return TRUE;
  }
  if (self && self->listener_ && self->listener_(message, word, data)) return 0;
  return DefWindowProcW(window, message, word, data);
}

}  // namespace Platform
