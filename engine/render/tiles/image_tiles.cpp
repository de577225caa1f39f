#include "engine/render/tiles/image_tiles.h"

#include <algorithm>

namespace KyC {
namespace {

constexpr size_t kMaxTiles = 600;
constexpr int kMaxUploadsPerFrame = 8;  // each one is a decode and a copy to the GPU
constexpr double kAncestorNeed = 1.5;

KyTileKey Parent(const KyTileKey& key) { return {key.level - 1, key.column / 2, key.row / 2}; }

KyTileKey AncestorAt(KyTileKey key, int level) {
  while (key.level > level) key = Parent(key);
  return key;
}

}  // namespace

KyImageTiles::KyImageTiles(const KyTileDefinition& definition, std::function<void()> arrived)
    : arrived_(std::move(arrived)),
      requests_(
          definition, kMaxTiles,
          [this](const KyTileKey& key, const std::string& bytes, const std::string& address) {
            return Accept(key, bytes, address);
          },
          [this](const KyTileKey& key) { pictures_.erase(key); }) {}

std::optional<KyImageTiles::Cover> KyImageTiles::Want(const KyTileKey& key, double need, KyTileAtlas& atlas,
                                                      KyGlContext& context) {
  if (!requests_.Covers(key)) return std::nullopt;
  const KyTileDefinition& definition = requests_.GetDefinition();
  // Until a picture shows, its ancestors are wanted too, and more: each covers more of the view.
  double needHere = need;
  for (KyTileKey at = AncestorAt(key, definition.levelEnd); at.level >= definition.levelBegin;
       at = Parent(at)) {
    if (requests_.Want(at, needHere)) {
      if (const std::optional<KyTileAtlas::Slot> slot = SlotOf(pictures_.at(at), atlas, context))
        return Cover{at, *slot};
    }
    needHere *= kAncestorNeed;
    if (at.level == 0) break;
  }
  return std::nullopt;
}

int KyImageTiles::Request(int budget, double now) {
  const int running = requests_.Request(budget, now);
  // A still scene draws no more frames by itself, and the pictures that waited for the GPU need one.
  if (std::exchange(uploadsLeft_, false)) arrived_();
  return running;
}

bool KyImageTiles::Accept(const KyTileKey& key, const std::string& bytes, const std::string& address) {
  KyImagePtr image = KyImgUtility::LoadImageData(bytes, address, false);
  if (!image) return false;
  pictures_[key] = {bytes, std::move(image), {}};
  arrived_();
  return true;
}

std::optional<KyTileAtlas::Slot> KyImageTiles::SlotOf(Picture& picture, KyTileAtlas& atlas,
                                                      KyGlContext& context) {
  if (atlas.Holds(picture.slot)) {
    atlas.Use(picture.slot, frame_);
    return picture.slot;
  }
  if (uploads_ >= kMaxUploadsPerFrame) {
    uploadsLeft_ = true;
    return std::nullopt;
  }
  ++uploads_;
  KyImagePtr image = std::exchange(picture.image, nullptr);
  if (!image) image = KyImgUtility::LoadImageData(picture.bytes, "a tile", false);
  const std::optional<KyTileAtlas::Slot> slot = image ? atlas.Store(context, *image, frame_) : std::nullopt;
  if (slot) picture.slot = *slot;
  return slot;
}

}  // namespace KyC
