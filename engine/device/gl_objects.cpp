/*
 * Ties GL names to the context that made them, and puts off their deletion until that context is
 * current. A name enters its context's used set on creation and moves to the discarded set when
 * its owner dies; DeleteDiscarded or the context's destructor then makes the GL calls.
 */
#include "engine/device/gl_objects.h"

#include "platform/gl.h"

namespace KyC {
namespace {

GLuint Create(KyGlKind kind) {
  GLuint name = 0;
  if (kind == KyGlKind::kBuffer) glGenBuffers(1, &name);
  if (kind == KyGlKind::kTexture) glGenTextures(1, &name);
  if (kind == KyGlKind::kVertexArray) glGenVertexArrays(1, &name);
  if (kind == KyGlKind::kProgram) name = glCreateProgram();
  if (kind == KyGlKind::kFramebuffer) glGenFramebuffers(1, &name);
  if (kind == KyGlKind::kRenderbuffer) glGenRenderbuffers(1, &name);
  return name;
}

void Delete(KyGlKind kind, GLuint name) {
  if (kind == KyGlKind::kBuffer) glDeleteBuffers(1, &name);
  if (kind == KyGlKind::kTexture) glDeleteTextures(1, &name);
  if (kind == KyGlKind::kVertexArray) glDeleteVertexArrays(1, &name);
  if (kind == KyGlKind::kProgram) glDeleteProgram(name);
  if (kind == KyGlKind::kFramebuffer) glDeleteFramebuffers(1, &name);
  if (kind == KyGlKind::kRenderbuffer) glDeleteRenderbuffers(1, &name);
}

}  // namespace

KyGlContext::~KyGlContext() {
  // Names whose owners outlive the context are still in the used set and must go too.
  discarded_.merge(used_);
  DeleteDiscarded();
}

void KyGlContext::DeleteDiscarded() {
  for (const auto& [kind, name] : discarded_) Delete(kind, name);
  discarded_.clear();
}

KyGlObject::KyGlObject(KyGlContext& context, KyGlKind kind) : context_(&context), key_(kind, Create(kind)) {
  context.used_.insert(key_);
}

KyGlObject& KyGlObject::operator=(KyGlObject&& other) noexcept {
  // Swapping passes the old object to `other`, whose destructor discards it.
  std::swap(context_, other.context_);
  std::swap(key_, other.key_);
  return *this;
}

KyGlObject::~KyGlObject() {
  // Only moves the set's node: GL can't be called here, as another context may be current.
  if (context_) context_->discarded_.insert(context_->used_.extract(key_));
}

}  // namespace KyC
