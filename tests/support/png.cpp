/*
 * Builds PNG files in memory with stb, from tightly packed 8-bit samples.
 */
#include "tests/support/png.h"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

namespace {

std::string PngOf(int width, int height, int channels, const std::vector<unsigned char>& bytes) {
  std::string file;
  // stb calls this with a pointer to `file` as the target, and appending works however many pieces
  // the data comes in.
  const auto append = [](void* target, void* data, int length) {
    static_cast<std::string*>(target)->append(static_cast<const char*>(data), static_cast<size_t>(length));
  };
  stbi_write_png_to_func(append, &file, width, height, channels, bytes.data(), width * channels);
  return file;
}

}  // namespace

// There must be width * height pixels, with components from 0 to 255, as the casts keep only the
// low byte.
std::string RgbPng(int width, int height, const std::vector<Rgb>& pixels) {
  std::vector<unsigned char> bytes;
  for (const Rgb& pixel : pixels) {
    bytes.insert(bytes.end(), {static_cast<unsigned char>(pixel.red), static_cast<unsigned char>(pixel.green),
                               static_cast<unsigned char>(pixel.blue)});
  }
  return PngOf(width, height, 3, bytes);
}

std::string SolidPng(const Rgb& color, int size) {
  // The cast comes first so that the product is computed in size_t, not int.
  return RgbPng(size, size, std::vector<Rgb>(static_cast<size_t>(size) * size, color));
}

std::string GreyPng(int size) {
  return PngOf(size, size, 1, std::vector<unsigned char>(static_cast<size_t>(size) * size, 128));
}
