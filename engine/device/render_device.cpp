#include "engine/device/render_device.h"

#include "engine/common/file.h"
#include "platform/gl.h"

namespace KyC {
namespace {

struct Corner {
  glm::vec2 position;
  static constexpr KyAttribute kAttributes[] = {{2}};
};

void Switch(GLenum capability, bool on) { on ? glEnable(capability) : glDisable(capability); }

// Enough to smooth edges well; every GL ES 3 device has at least this many for 8-bit colour.
constexpr int kAntialiasingSamples = 4;

GLuint BoundFramebuffer() {
  GLint name = 0;
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &name);
  return static_cast<GLuint>(name);
}

}  // namespace

KyRenderDevice::~KyRenderDevice() {
  if (!gl_) return;
  // GL objects are deleted in whichever context is current, and that must not be another window's.
  window_->MakeCurrent();
  gl_.reset();
}

bool KyRenderDevice::BeginFrame() {
  if (!window_->MakeCurrent()) {
    gl_.reset();
    return false;
  }
  if (!gl_) gl_ = std::make_unique<GlResources>();
  gl_->context.DeleteDiscarded();

  const Platform::WindowSize size = window_->GetSize();
  gl_->multisampling = FrameSamples() > 0;
  if (gl_->multisampling) {
    EnsureTarget(gl_->multisampled, size.DeviceWidth(), size.DeviceHeight(), FrameSamples());
    glBindFramebuffer(GL_FRAMEBUFFER, gl_->multisampled.framebuffer.GetName());
  } else {
    // The memory of a window's worth of samples is given back.
    gl_->multisampled = {};
    gl_->resolved = {};
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
  }
  glViewport(0, 0, size.DeviceWidth(), size.DeviceHeight());
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glDepthFunc(GL_LEQUAL);
  return true;
}

void KyRenderDevice::EndFrame() {
  if (gl_->multisampling) {
    const Platform::WindowSize size = window_->GetSize();
    ResolveFrame(size.DeviceWidth(), size.DeviceHeight());
  }
  window_->Present();
}

// Averaging the samples needs a target of the same format; copying to the window then may convert.
void KyRenderDevice::ResolveFrame(int width, int height) {
  EnsureTarget(gl_->resolved, width, height, 0);
  const auto copy = [&](GLuint from, GLuint to) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
    glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  };
  copy(gl_->multisampled.framebuffer.GetName(), gl_->resolved.framebuffer.GetName());
  copy(gl_->resolved.framebuffer.GetName(), 0);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void KyRenderDevice::Clear(const KyColor3& color) {
  glDepthMask(GL_TRUE);
  glClearColor(color.red, color.green, color.blue, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

void KyRenderDevice::Flush() { glFlush(); }

KyProgram& KyRenderDevice::Use(const KyShaderSource& shaders, const KyDrawState& state) {
  Switch(GL_DEPTH_TEST, state.depthTest);
  Switch(GL_BLEND, state.blend);
  Switch(GL_CULL_FACE, state.cullBackFaces && cullMode_ != kBothFaces);
  glDepthMask(state.depthWrite);
  UseStencil(state);
  KyProgram& program = gl_->programs.try_emplace(&shaders, gl_->context, shaders).first->second;
  program.Use();
  return program;
}

// The stencil holds 1 where the ground was drawn.
void KyRenderDevice::UseStencil(const KyDrawState& state) {
  Switch(GL_STENCIL_TEST, keepToGround_ || state.marksGround);
  if (keepToGround_) {
    glStencilFunc(GL_EQUAL, 1, 0xFF);
    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
  } else if (state.marksGround) {
    glStencilFunc(GL_ALWAYS, 1, 0xFF);
    glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
  }
}

void KyRenderDevice::DrawSquare() {
  if (!gl_->square.IsValid()) {
    const std::vector<Corner> corners{{{-1, -1}}, {{1, -1}}, {{-1, 1}}, {{1, 1}}};
    gl_->square = KyMesh(gl_->context, KyMesh::Primitive::kTriangleStrip, corners);
  }
  gl_->square.Draw();
}

void KyRenderDevice::DrawAside(std::uint64_t kind, const std::function<void()>& draw) {
  if (!gl_) return;
  // Pipelines built for one sample count do not serve another.
  if (gl_->aside.samples != FrameSamples()) gl_->drawnAside.clear();
  if (gl_->drawnAside.contains(kind) || !window_->MakeCurrent()) return;
  gl_->drawnAside.insert(kind);
  const GLuint bound = BoundFramebuffer();
  EnsureTarget(gl_->aside, 1, 1, FrameSamples());
  glBindFramebuffer(GL_FRAMEBUFFER, gl_->aside.framebuffer.GetName());
  glViewport(0, 0, 1, 1);
  // A browser keeps a window without alpha opaque by masking the writes to alpha, and the mask is part of the
  // pipeline too. A multisampled frame is drawn into a target of our own, which has alpha.
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, FrameSamples() > 0);
  draw();
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  glBindFramebuffer(GL_FRAMEBUFFER, bound);
  // A flush alone may leave the commands queued until the page yields, which would be too late. A fence has
  // to reach the GPU to be of use, and waiting on it for no time does not block.
  GLsync fence = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
  glClientWaitSync(fence, GL_SYNC_FLUSH_COMMANDS_BIT, 0);
  glDeleteSync(fence);
  const Platform::WindowSize size = window_->GetSize();
  glViewport(0, 0, size.DeviceWidth(), size.DeviceHeight());
}

int KyRenderDevice::FrameSamples() const { return antialiasing_ ? kAntialiasingSamples : 0; }

// A pipeline serves only targets of the formats that it was built for. The window has no alpha.
void KyRenderDevice::EnsureTarget(Target& target, int width, int height, int samples) {
  if (target.framebuffer.IsValid() && target.width == width && target.height == height &&
      target.samples == samples)
    return;
  target = {KyGlObject(gl_->context, KyGlKind::kFramebuffer), {}, width, height, samples};
  glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer.GetName());
  const std::pair<GLenum, GLenum> attachments[] = {{GL_RGBA8, GL_COLOR_ATTACHMENT0},
                                                   {GL_DEPTH24_STENCIL8, GL_DEPTH_STENCIL_ATTACHMENT}};
  for (size_t i = 0; i < std::size(attachments); ++i) {
    KyGlObject& renderbuffer = target.renderbuffers[i] = KyGlObject(gl_->context, KyGlKind::kRenderbuffer);
    glBindRenderbuffer(GL_RENDERBUFFER, renderbuffer.GetName());
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, attachments[i].first, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachments[i].second, GL_RENDERBUFFER, renderbuffer.GetName());
  }
}

bool KyRenderDevice::SetSceneBkTexture(const KyString& path) {
  const std::optional<std::string> bytes = KyFile::Read(path);
  KyImagePtr image = bytes ? KyImgUtility::LoadImageData(*bytes, path, true) : nullptr;
  if (!image) return false;
  sceneBk_ = KyTexture([image] { return image; }, KyTexture::Wrap::kEastWest);
  Changed();
  return true;
}

void KyRenderDevice::SetTexture(KyTexture& texture, KyRawDataPtr image, KyTexture::Wrap wrap) {
  texture = KyTexture(std::move(image), wrap);
  Changed();
}

}  // namespace KyC
