#include "engine/render/tiles/image_tiles.h"

namespace KyC {
namespace {

constexpr size_t kMaxTiles = 600;
constexpr int kMaxUploadsPerFrame = 8;  // each one is a decode and a copy to the GPU
// Tiles are drawn at 256 pixels across; a larger picture is only memory taken.
constexpr std::int64_t kMaxTilePixels = std::int64_t{1024} * 1024;

}  // namespace

KyImageTiles::KyImageTiles(const KyTileDefinition& definition, std::function<void()> arrived)
    : arrived_(std::move(arrived)),
      stream_(definition, kMaxTiles,
              {.take = &Decode,
               .arrived = [this](const KyTileKey&) { arrived_(); },
               // A picture that waits for the atlas is large; its bytes can make it again.
               .unwanted = [](Picture& picture) { picture.image.reset(); }}) {}

std::optional<KyImageTiles::Cover> KyImageTiles::Want(const KyTileKey& key, double need, KyTileAtlas& atlas,
                                                      KyGlContext& context) {
  std::optional<KyTileAtlas::Slot> slot;
  const std::optional<KyTileKey> shown = stream_.Want(
      key, need, [&](Picture& picture) { return (slot = SlotOf(picture, atlas, context)).has_value(); });
  if (!shown) return std::nullopt;
  return Cover{*shown, *slot};
}

int KyImageTiles::Request(int budget, double now) {
  const int running = stream_.Request(budget, now);
  // A still scene draws no more frames by itself, and the pictures that waited for the GPU need one.
  if (std::exchange(uploadsLeft_, false)) arrived_();
  return running;
}

KyImageTiles::Picture KyImageTiles::Decode(const std::string& address, const std::string& bytes) {
  KyImagePtr image = KyImgUtility::LoadImageData(bytes, address, false, kMaxTilePixels);
  if (!image) return {};
  return {std::make_shared<const std::string>(bytes), std::move(image), {}};
}

std::optional<KyTileAtlas::Slot> KyImageTiles::SlotOf(Picture& picture, KyTileAtlas& atlas,
                                                      KyGlContext& context) {
  if (atlas.Holds(picture.slot)) {
    atlas.Use(picture.slot, frame_);
    return picture.slot;
  }
  if (!atlas.HasRoom(frame_)) return std::nullopt;  // its ancestor may show
  if (uploads_ >= kMaxUploadsPerFrame) {
    uploadsLeft_ = true;
    return std::nullopt;
  }
  ++uploads_;
  KyImagePtr image = std::exchange(picture.image, nullptr);
  if (!image) image = KyImgUtility::LoadImageData(*picture.bytes, "a tile", false, kMaxTilePixels);
  const std::optional<KyTileAtlas::Slot> slot = image ? atlas.Store(context, *image, frame_) : std::nullopt;
  if (slot) picture.slot = *slot;
  return slot;
}

}  // namespace KyC
