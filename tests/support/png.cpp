#include "tests/support/png.h"

#include <vector>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

std::string SolidPng(const Rgb& color, int size) {
  std::vector<unsigned char> pixels;
  for (int i = 0; i < size * size; ++i) {
    pixels.insert(pixels.end(),
                  {static_cast<unsigned char>(color.red), static_cast<unsigned char>(color.green),
                   static_cast<unsigned char>(color.blue)});
  }
  std::string file;
  const auto append = [](void* target, void* data, int length) {
    static_cast<std::string*>(target)->append(static_cast<const char*>(data), static_cast<size_t>(length));
  };
  stbi_write_png_to_func(append, &file, size, size, 3, pixels.data(), size * 3);
  return file;
}
