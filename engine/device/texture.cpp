/*
 * Turns a source of pixels into a GL texture when it is first bound, and from then on only binds
 * it, so a texture can be made and assigned with no GL context at hand.
 */
#include "engine/device/texture.h"

#include "platform/gl.h"

namespace KyC {

KyTexture::KyTexture(KyRawDataPtr imageFile, Wrap wrap) : wrap_(wrap) {
  if (!imageFile) return;
  // Holds on to the encoded file, so that the pixels can be decoded again whenever the texture has
  // to be remade.
  source_ = [file = std::move(imageFile)] {
    return KyImgUtility::LoadImageData(file->bytes, file->name, true);
  };
}

KyTexture KyTexture::WithoutMipmaps(Source source) {
  KyTexture texture(std::move(source));
  texture.mipmaps_ = false;
  return texture;
}

void KyTexture::Bind(KyGlContext& context, int unit) {
  glActiveTexture(GL_TEXTURE0 + unit);
  if (texture_.IsValid()) return glBindTexture(GL_TEXTURE_2D, texture_.GetName());

  // The pixels first: if memory runs out, the texture stays invalid and a later frame tries again.
  const KyImagePtr image = source_ ? source_() : nullptr;
  const KyImageData grey{1, 1, {128, 128, 128, 255}};
  texture_ = KyGlObject(context, KyGlKind::kTexture);
  glBindTexture(GL_TEXTURE_2D, texture_.GetName());
  Upload(image ? *image : grey);
}

void KyTexture::Upload(const KyImageData& image) const {
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image.width, image.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
               image.pixels.data());
  if (mipmaps_) glGenerateMipmap(GL_TEXTURE_2D);
  // GL's default filter expects mip-maps, and a texture without them would count as incomplete and
  // read as black.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mipmaps_ ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
  // kEastWest repeats along S alone; T stays clamped, so the top and bottom rows do not blend into
  // each other.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap_ == Wrap::kNone ? GL_CLAMP_TO_EDGE : GL_REPEAT);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap_ == Wrap::kBoth ? GL_REPEAT : GL_CLAMP_TO_EDGE);
}

}  // namespace KyC
