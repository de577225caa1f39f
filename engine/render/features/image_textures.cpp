/*
 * Finds or makes the texture that an image and a wrap mode share, and forgets it once nobody draws
 * with it.
 */
#include "engine/render/features/image_textures.h"

namespace KyC {

std::shared_ptr<KyTexture> KyImageTextures::Get(KyRenderArgs& args, const KyString& path,
                                                KyTexture::Wrap wrap) {
  KyImagePtr image = path.IsEmpty() ? nullptr : args.GetImages().Get(path);
  if (!image) return nullptr;
  std::shared_ptr<KyTexture>& texture = args.GetShared<KyImageTextures>().textures_[{image, wrap}];
  if (!texture) texture = std::make_shared<KyTexture>([image] { return image; }, wrap);
  return texture;
}

void KyImageTextures::BeginFrame() {
  // A count of 1 means that only the map still holds the texture.
  std::erase_if(textures_, [](const auto& entry) { return entry.second.use_count() == 1; });
}

}  // namespace KyC
