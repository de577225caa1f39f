#pragma once

#include <set>
#include <utility>

#include "engine/common/tracked.h"

namespace KyC {

enum class KyGlKind { kBuffer, kTexture, kVertexArray, kProgram, kFramebuffer, kRenderbuffer };

// The objects of one GL context, from when it is first current until it is lost or its window goes.
// Call and destroy it only while that context is current.
class KyGlContext : public KyTracked {
 public:
  KyGlContext() = default;
  KyGlContext(const KyGlContext&) = delete;
  KyGlContext& operator=(const KyGlContext&) = delete;
  ~KyGlContext() override;

  void DeleteDiscarded();

 private:
  friend class KyGlObject;
  using Key = std::pair<KyGlKind, unsigned>;

  std::set<Key> used_;
  std::set<Key> discarded_;
};

// Owns one GL object. It may be destroyed at any time, whichever context is current, and it turns invalid
// when its context is lost; its user then makes it again.
class KyGlObject {
 public:
  KyGlObject() = default;
  KyGlObject(KyGlContext& context, KyGlKind kind);
  KyGlObject(const KyGlObject&) = delete;
  KyGlObject& operator=(const KyGlObject&) = delete;
  KyGlObject(KyGlObject&& other) noexcept { *this = std::move(other); }
  KyGlObject& operator=(KyGlObject&& other) noexcept;
  ~KyGlObject();

  bool IsValid() const { return static_cast<bool>(context_); }
  unsigned GetName() const { return key_.second; }

 private:
  KyHandle<KyGlContext> context_;
  KyGlContext::Key key_{};
};

}  // namespace KyC
