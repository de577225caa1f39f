#pragma once

#include "engine/render/render_args.h"

namespace KyC {

// An image file that a control shows, read through the scene's cache and kept on the GPU while it stays the
// same.
class KyHudImage {
 public:
  const KyString& GetPath() const { return path_; }
  void SetPath(const KyString& path) { path_ = path; }

  // Null while there is no path, or the file is missing or damaged.
  KyImagePtr Load(KyRenderArgs& args);
  // The texture of what Load found last.
  KyTexture& GetTexture() { return texture_; }

 private:
  KyString path_;
  KyImagePtr image_;
  KyTexture texture_;
};

}  // namespace KyC
