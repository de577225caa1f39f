/*
 * Keeps tile pictures in the layers of one array texture, which is made when it is first stored to
 * or bound. Store overwrites the layer whose last use is oldest and stamps it with a new owner
 * number, which makes any earlier Slot for that layer fail Holds. Callers must therefore ask Holds
 * before Use, and call Use in each frame that shows the picture, or its layer may be taken.
 */
#include "engine/render/tiles/tile_atlas.h"

#include <stb/stb_image_resize.h>

#include <algorithm>

#include "platform/gl.h"

namespace KyC {

bool KyTileAtlas::HasRoom(unsigned frame) const {
  const auto oldest = std::min_element(lastUse_.begin(), lastUse_.end());
  // With frame 10, a layer last used in frame 8 may go, but one used in 9 may not.
  return !texture_.IsValid() || owners_[oldest - lastUse_.begin()] == 0 || *oldest + 1 < frame;
}

std::optional<KyTileAtlas::Slot> KyTileAtlas::Store(KyGlContext& context, const KyImageData& image,
                                                    unsigned frame) {
  if (!HasRoom(frame)) return std::nullopt;
  if (!texture_.IsValid()) MakeTexture(context);
  const auto oldest = std::min_element(lastUse_.begin(), lastUse_.end());
  // Counted up before use, so owners begin at 1 and 0 marks a layer that was never filled.
  const Slot slot{static_cast<int>(oldest - lastUse_.begin()), ++lastOwner_};
  owners_[slot.index] = slot.owner;
  lastUse_[slot.index] = frame;

  std::vector<std::uint8_t> resized;
  const std::uint8_t* pixels = image.pixels.data();
  // Each layer has the same fixed size, so a picture of another size is scaled to it first.
  if (image.width != kTexels || image.height != kTexels) {
    resized.resize(size_t{kTexels} * kTexels * KyImageData::kChannels);
    stbir_resize_uint8(image.pixels.data(), image.width, image.height, 0, resized.data(), kTexels, kTexels, 0,
                       KyImageData::kChannels);
    pixels = resized.data();
  }
  glBindTexture(GL_TEXTURE_2D_ARRAY, texture_.GetName());
  glTexSubImage3D(GL_TEXTURE_2D_ARRAY, 0, 0, 0, slot.index, kTexels, kTexels, 1, GL_RGBA, GL_UNSIGNED_BYTE,
                  pixels);
  return slot;
}

bool KyTileAtlas::Holds(const Slot& slot) const {
  // The index is tested first, since a Slot that was never filled has -1.
  return texture_.IsValid() && slot.index >= 0 && owners_[slot.index] == slot.owner;
}

void KyTileAtlas::Bind(KyGlContext& context, int unit) {
  if (!texture_.IsValid()) MakeTexture(context);
  glActiveTexture(GL_TEXTURE0 + unit);
  glBindTexture(GL_TEXTURE_2D_ARRAY, texture_.GetName());
}

void KyTileAtlas::MakeTexture(KyGlContext& context) {
  texture_ = KyGlObject(context, KyGlKind::kTexture);
  // lastOwner_ is not reset, so slots given out for an earlier texture cannot match an owner in
  // the new one.
  owners_.fill(0);
  lastUse_.fill(0);
  glBindTexture(GL_TEXTURE_2D_ARRAY, texture_.GetName());
  glTexStorage3D(GL_TEXTURE_2D_ARRAY, 1, GL_RGBA8, kTexels, kTexels, kSlots);
  glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  // Otherwise linear filtering would blend the opposite edge of the tile into its border.
  glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

}  // namespace KyC
