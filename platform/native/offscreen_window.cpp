/*
 * Gives a window without a screen a real OpenGL ES 3 context through EGL's surfaceless platform,
 * drawing into a pbuffer of the window's size. The first MakeCurrent creates the context, so a
 * window that never draws needs no EGL. Later calls reuse it and replace only the surface when the
 * size has changed.
 */
#include "platform/native/offscreen_window.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>

#include "platform/system.h"

namespace Platform {
namespace {

EGLDisplay Display() {
  static const EGLDisplay display = [] {
    const EGLDisplay opened = eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, nullptr, nullptr);
    // The display is returned even then; the calls that use it fail in turn, and MakeCurrent
    // answers false.
    if (!eglInitialize(opened, nullptr, nullptr)) Report("EGL has no surfaceless display");
    return opened;
  }();
  return display;
}

EGLConfig ChooseConfig() {
  // clang-format off
  constexpr EGLint kWanted[] = {
      EGL_SURFACE_TYPE, EGL_PBUFFER_BIT,
      EGL_RENDERABLE_TYPE, EGL_OPENGL_ES3_BIT,
      EGL_ALPHA_SIZE, 8,
      EGL_DEPTH_SIZE, 24,
      EGL_STENCIL_SIZE, 8,
      EGL_NONE};
  // clang-format on
  EGLConfig config = nullptr;
  EGLint found = 0;
  eglChooseConfig(Display(), kWanted, &config, 1, &found);
  return config;
}

}  // namespace

class OffscreenWindow::Context {
 public:
  Context() {
    constexpr EGLint kVersion[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};
    context_ = eglCreateContext(Display(), config_, EGL_NO_CONTEXT, kVersion);
  }
  Context(const Context&) = delete;
  Context& operator=(const Context&) = delete;

  ~Context() {
    // EGL puts off destroying a context or surface that is still current, so it is let go first.
    eglMakeCurrent(Display(), EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    eglDestroySurface(Display(), surface_);
    eglDestroyContext(Display(), context_);
  }

  bool MakeCurrent(const WindowSize& size) {
    // Only the surface depends on the size. The context stays, and with it the textures, buffers
    // and programs made in it.
    if (surface_ == EGL_NO_SURFACE || size != size_) {
      const EGLint extent[] = {EGL_WIDTH, size.DeviceWidth(), EGL_HEIGHT, size.DeviceHeight(), EGL_NONE};
      eglDestroySurface(Display(), surface_);
      surface_ = eglCreatePbufferSurface(Display(), config_, extent);
      size_ = size;
    }
    return context_ != EGL_NO_CONTEXT && eglMakeCurrent(Display(), surface_, surface_, context_);
  }

 private:
  EGLConfig config_ = ChooseConfig();
  EGLContext context_ = EGL_NO_CONTEXT;
  EGLSurface surface_ = EGL_NO_SURFACE;
  WindowSize size_;
};

OffscreenWindow::OffscreenWindow(WindowSize size) : size_(size) {}

OffscreenWindow::~OffscreenWindow() = default;

bool OffscreenWindow::MakeCurrent() {
  if (!context_) context_ = std::make_unique<Context>();
  return context_->MakeCurrent(size_);
}

}  // namespace Platform
