/*
 * Turns a PNG's bytes into a grid of heights and interpolates between them. The header is read by
 * hand first, and only an image of a fitting kind and size goes on to the decoder. The result is
 * handed out as shared and const, so its holders read the same heights without copying them.
 */
#include "engine/render/terrain/terrarium_tile.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>

#include "engine/common/image.h"
#include "platform/system.h"

namespace KyC {
namespace {

constexpr std::string_view kSignature = "\x89PNG\r\n\x1a\n";
// The length is spelled out because the text begins with zero bytes, at which a plain literal
// would end.
constexpr std::string_view kHeaderChunk = std::string_view("\0\0\0\x0dIHDR", 8);
constexpr int kRgb = 2;
constexpr int kRgba = 6;

std::uint32_t BigEndianAt(std::string_view bytes, size_t at) {
  std::uint32_t value = 0;
  // The most significant byte comes first: 0, 0, 1, 0 gives 256. The cast keeps bytes above 127
  // from turning negative.
  for (size_t i = at; i < at + 4; ++i) value = value << 8 | static_cast<unsigned char>(bytes[i]);
  return value;
}

// What the PNG's header says, read before anything is decoded; nothing where it is not a PNG's.
struct Header {
  std::uint32_t width;
  std::uint32_t height;
  int bitDepth;
  int colourType;
};

std::optional<Header> HeaderOf(std::string_view png) {
  // 26 bytes in all; the last 10 are the width and height, of 4 each, the bit depth and the colour
  // type.
  const size_t end = kSignature.size() + kHeaderChunk.size() + 10;
  if (png.size() < end || !png.starts_with(kSignature) ||
      png.substr(kSignature.size(), kHeaderChunk.size()) != kHeaderChunk) {
    return std::nullopt;
  }
  const size_t at = kSignature.size() + kHeaderChunk.size();
  return Header{BigEndianAt(png, at), BigEndianAt(png, at + 4), static_cast<unsigned char>(png[at + 8]),
                static_cast<unsigned char>(png[at + 9])};
}

std::nullptr_t Refuse(const std::string& name, const char* reason) {
  Platform::Report("cannot use the terrain tile " + name + ": " + reason);
  return nullptr;
}

}  // namespace

std::shared_ptr<const KyTerrariumTile> KyTerrariumTile::Decode(std::string_view png,
                                                               const std::string& name) {
  const std::optional<Header> header = HeaderOf(png);
  if (!header) return Refuse(name, "it is not a PNG");
  if (header->bitDepth != 8 || (header->colourType != kRgb && header->colourType != kRgba))
    return Refuse(name, "its pixels are not 8-bit RGB or RGBA");
  // Two pixels each way are the least that HeightAt can interpolate between.
  if (header->width < 2 || header->height < 2 || header->width > kMaxSize || header->height > kMaxSize)
    return Refuse(name, "its size is not sensible");

  const KyImagePtr image = KyImgUtility::LoadImageData(png, name, false);
  if (!image) return nullptr;
  auto tile = std::make_shared<KyTerrariumTile>();
  tile->width_ = image->width;
  tile->height_ = image->height;
  tile->heights_.reserve(image->pixels.size() / KyImageData::kChannels);
  for (size_t i = 0; i < image->pixels.size(); i += KyImageData::kChannels) {
    const std::uint8_t* pixel = &image->pixels[i];
    // Red 128, green 10 and blue 128 give 32768 + 10 + 0.5 - 32768 = 10.5 m. Alpha is ignored.
    tile->heights_.push_back(static_cast<float>(pixel[0] * 256.0 + pixel[1] + pixel[2] / 256.0 - 32768));
  }
  return tile;
}

double KyTerrariumTile::HeightAt(double across, double down) const {
  // Pixel centres lie at halves, so across = 0 comes to -0.5 and is clamped to 0: the outer half
  // pixel takes the height of the edge, without a look at the neighbouring tile.
  const double x = std::clamp(across * width_ - 0.5, 0.0, width_ - 1.0);
  const double y = std::clamp(down * height_ - 0.5, 0.0, height_ - 1.0);
  // Keeps the neighbour to the right within the row: on a tile 256 wide, x = 255 gives column 254
  // and u = 1.
  const int column = std::min(static_cast<int>(x), width_ - 2);
  const int row = std::min(static_cast<int>(y), height_ - 2);
  const double u = x - column;
  const double v = y - row;
  const auto at = [&](int c, int r) { return double{heights_[static_cast<size_t>(r) * width_ + c]}; };
  return (at(column, row) * (1 - u) + at(column + 1, row) * u) * (1 - v) +
         (at(column, row + 1) * (1 - u) + at(column + 1, row + 1) * u) * v;
}

}  // namespace KyC
