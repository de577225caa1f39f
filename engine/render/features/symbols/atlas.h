#pragma once

#include <array>
#include <functional>
#include <map>

#include "engine/render/render_args.h"

namespace KyC {

// The one texture that holds a scene's glyphs and icons. It grows by bands, up to a limit; from then on a
// band that no batch draws from is emptied to make room.
class KyAtlas : public KySharedResource {
  struct Band;

 public:
  static constexpr int kWidth = 2048;
  static constexpr int kBandHeight = 256;
  static constexpr int kMaxBands = 16;
  static constexpr int kGutter = 1;  // round each sprite, so that none is blended with its neighbour
  static constexpr glm::ivec2 kLargestSprite{kWidth - 2 * kGutter, kBandHeight - 2 * kGutter};

  // Keeps the sprites that were found with it where they are.
  using Lease = std::array<std::shared_ptr<const Band>, kMaxBands>;

  // What a sprite is made from, such as a font, and which of its sprites it is.
  struct Key {
    std::weak_ptr<const void> source;
    int variant;

    bool operator<(const Key& other) const {
      return variant != other.variant ? variant < other.variant : source.owner_before(other.source);
    }
  };

  // The sprite's top left texel, or nothing if there is no room. `paint` makes it, of that size, if it is
  // new.
  std::optional<glm::ivec2> Find(const Key& key, const glm::ivec2& size,
                                 const std::function<KyImageData()>& paint, Lease& lease);

  KyTexture& GetTexture() { return texture_; }
  glm::vec2 GetSize() const { return {image_->width, image_->height}; }

 private:
  std::optional<glm::ivec2> Allocate(const glm::ivec2& size);
  std::optional<int> OpenBand();
  void Store(const KyImageData& sprite, const glm::ivec2& corner);

  std::vector<std::shared_ptr<Band>> bands_;
  std::map<Key, glm::ivec2> corners_;
  std::shared_ptr<KyImageData> image_ = std::make_shared<KyImageData>();
  KyTexture texture_;
  bool refusing_ = false;
};

}  // namespace KyC
