#pragma once

#include "engine/render/render_args.h"

namespace KyC {

// One texture for each image file, however many batches draw with it.
class KyImageTextures : public KySharedResource {
 public:
  // Null for an empty path, and for a file that is missing or damaged.
  static std::shared_ptr<KyTexture> Get(KyRenderArgs& args, const KyString& path, KyTexture::Wrap wrap);

  void BeginFrame() override;

 private:
  std::map<std::pair<KyImagePtr, KyTexture::Wrap>, std::shared_ptr<KyTexture>> textures_;
};

}  // namespace KyC
