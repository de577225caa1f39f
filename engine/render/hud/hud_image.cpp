/*
 * Asks the cache at each Load, and makes a new texture only when a different image comes back.
 */
#include "engine/render/hud/hud_image.h"

namespace KyC {

KyImagePtr KyHudImage::Load(KyRenderArgs& args) {
  KyImagePtr image = path_.IsEmpty() ? nullptr : args.GetImages().Get(path_);
  if (image != image_) {
    image_ = image;
    texture_ = image ? KyTexture([image] { return image; }) : KyTexture();
  }
  return image;
}

}  // namespace KyC
