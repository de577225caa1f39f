/*
 * Packs sprites into horizontal bands of one growing image and remembers where each one lies. Find
 * answers a known sprite from the map; a new one is given room, painted and copied in. It then
 * puts a share of the band into the caller's lease. A band whose only owner is the atlas is
 * therefore free to be emptied once no more can be added.
 */
#include "engine/render/features/symbols/atlas.h"

#include <stb/stb_rect_pack.h>

#include <algorithm>

#include "platform/system.h"

namespace KyC {

// The packer keeps pointers into `nodes`, so a copy would work on the other band's nodes.
struct KyAtlas::Band {
  Band() { stbrp_init_target(&packer, kWidth, kBandHeight, nodes.data(), kWidth); }
  Band(const Band&) = delete;
  Band& operator=(const Band&) = delete;
  ~Band() = default;

  std::array<stbrp_node, kWidth> nodes{};
  stbrp_context packer{};
};

std::optional<glm::ivec2> KyAtlas::Find(const Key& key, const glm::ivec2& size,
                                        const std::function<KyImageData()>& paint, Lease& lease) {
  auto found = corners_.find(key);
  if (found == corners_.end()) {
    // Room is sought first, so a sprite that does not fit is never painted.
    const std::optional<glm::ivec2> corner = Allocate(size);
    if (!corner) return std::nullopt;
    Store(paint(), *corner);
    found = corners_.emplace(key, *corner).first;
  }
  const int band = found->second.y / kBandHeight;
  // Known sprites need this too, or their band could be emptied while the caller still draws from
  // it.
  if (!lease[band]) lease[band] = bands_[band];
  return found->second;
}

std::optional<glm::ivec2> KyAtlas::Allocate(const glm::ivec2& size) {
  // The largest sprite and its gutters fill a band exactly. Anything larger would fail even in an
  // empty band, after others had been cleared for it.
  if (size.x > kLargestSprite.x || size.y > kLargestSprite.y) return std::nullopt;
  const auto packInto = [&](int band) -> std::optional<glm::ivec2> {
    stbrp_rect rect{};
    rect.w = size.x + 2 * kGutter;
    rect.h = size.y + 2 * kGutter;
    if (!stbrp_pack_rects(&bands_[band]->packer, &rect, 1)) return std::nullopt;
    // The corner lies inside the gutter: the first sprite of band 2 is at 1, 513.
    return glm::ivec2(rect.x, band * kBandHeight + rect.y) + kGutter;
  };
  for (int band = 0; band < std::ssize(bands_); ++band) {
    if (const std::optional<glm::ivec2> corner = packInto(band)) return corner;
  }
  const std::optional<int> band = OpenBand();
  // Reports only on the change to refusing, not for each sprite left out. Opening a band arms it
  // again.
  if (!std::exchange(refusing_, !band) && !band) {
    Platform::Report("too many different icons and letters are in use; some are left out");
  }
  return band ? packInto(*band) : std::nullopt;
}

std::optional<int> KyAtlas::OpenBand() {
  if (bands_.size() < kMaxBands) {
    bands_.push_back(std::make_shared<Band>());
    image_->width = kWidth;
    image_->height += kBandHeight;
    // The width is fixed, so added rows leave earlier pixels where they were.
    image_->pixels.resize(size_t{kWidth} * image_->height * KyImageData::kChannels);
    return static_cast<int>(bands_.size()) - 1;
  }
  const auto unused =
      std::find_if(bands_.begin(), bands_.end(), [](const auto& band) { return band.use_count() == 1; });
  if (unused == bands_.end()) return std::nullopt;
  *unused = std::make_shared<Band>();
  const int band = static_cast<int>(unused - bands_.begin());
  // The band's sprites are forgotten, or Find would answer corners that new sprites overwrite.
  std::erase_if(corners_, [band](const auto& entry) { return entry.second.y / kBandHeight == band; });
  return band;
}

// The gutter repeats the sprite's edge.
void KyAtlas::Store(const KyImageData& sprite, const glm::ivec2& corner) {
  constexpr int kChannels = KyImageData::kChannels;
  for (int y = -kGutter; y < sprite.height + kGutter; ++y) {
    for (int x = -kGutter; x < sprite.width + kGutter; ++x) {
      // Clamping makes column -1 read column 0, and likewise at the other edges.
      const int from =
          std::clamp(y, 0, sprite.height - 1) * sprite.width + std::clamp(x, 0, sprite.width - 1);
      const int to = (corner.y + y) * kWidth + corner.x + x;
      std::copy_n(&sprite.pixels[static_cast<size_t>(from) * kChannels], kChannels,
                  &image_->pixels[static_cast<size_t>(to) * kChannels]);
    }
  }
  texture_ = KyTexture::WithoutMipmaps([image = image_] { return image; });
}

}  // namespace KyC
