#include "engine/device/render_device.h"

#include "platform/gl.h"

namespace KyC {
namespace {

struct Corner {
  glm::vec2 position;
  static constexpr KyAttribute kAttributes[] = {{2}};
};

void Switch(GLenum capability, bool on) { on ? glEnable(capability) : glDisable(capability); }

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
  glViewport(0, 0, size.DeviceWidth(), size.DeviceHeight());
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glDepthFunc(GL_LEQUAL);
  return true;
}

void KyRenderDevice::Clear(const KyColor3& color) {
  glDepthMask(GL_TRUE);
  glClearColor(color.red, color.green, color.blue, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

KyProgram& KyRenderDevice::Use(const KyShaderSource& shaders, const KyDrawState& state) {
  Switch(GL_DEPTH_TEST, state.depthTest);
  Switch(GL_BLEND, state.blend);
  Switch(GL_CULL_FACE, state.cullBackFaces);
  glDepthMask(state.depthWrite);
  KyProgram& program = gl_->programs.try_emplace(&shaders, gl_->context, shaders).first->second;
  program.Use();
  return program;
}

void KyRenderDevice::DrawSquare() {
  if (!gl_->square.IsValid()) {
    const std::vector<Corner> corners{{{-1, -1}}, {{1, -1}}, {{-1, 1}}, {{1, 1}}};
    gl_->square = KyMesh(gl_->context, KyMesh::Primitive::kTriangleStrip, corners);
  }
  gl_->square.Draw();
}

void KyRenderDevice::DrawAside(std::uint64_t kind, const std::function<void()>& draw) {
  if (!gl_ || gl_->drawnAside.contains(kind) || !window_->MakeCurrent()) return;
  gl_->drawnAside.insert(kind);
  if (!gl_->asideFramebuffer.IsValid()) MakeAsideTarget();
  glBindFramebuffer(GL_FRAMEBUFFER, gl_->asideFramebuffer.GetName());
  glViewport(0, 0, 1, 1);
  draw();
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  // The driver may hold commands back until the page yields, which would be too late.
  glFlush();
  const Platform::WindowSize size = window_->GetSize();
  glViewport(0, 0, size.DeviceWidth(), size.DeviceHeight());
}

// A pipeline serves only targets of the formats that it was built for. The window has no alpha.
void KyRenderDevice::MakeAsideTarget() {
  gl_->asideFramebuffer = KyGlObject(gl_->context, KyGlKind::kFramebuffer);
  glBindFramebuffer(GL_FRAMEBUFFER, gl_->asideFramebuffer.GetName());
  const std::pair<GLenum, GLenum> attachments[] = {{GL_RGBA8, GL_COLOR_ATTACHMENT0},
                                                   {GL_DEPTH24_STENCIL8, GL_DEPTH_STENCIL_ATTACHMENT}};
  for (size_t i = 0; i < std::size(attachments); ++i) {
    KyGlObject& renderbuffer = gl_->asideRenderbuffers[i] = KyGlObject(gl_->context, KyGlKind::kRenderbuffer);
    glBindRenderbuffer(GL_RENDERBUFFER, renderbuffer.GetName());
    glRenderbufferStorage(GL_RENDERBUFFER, attachments[i].first, 1, 1);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachments[i].second, GL_RENDERBUFFER, renderbuffer.GetName());
  }
}

void KyRenderDevice::SetTexture(KyTexture& texture, KyRawDataPtr image, KyTexture::Wrap wrap) {
  texture = KyTexture(std::move(image), wrap);
  Changed();
}

}  // namespace KyC
