/*
 * Samples a paint function at each pixel, rounds the colours to bytes and writes the image with
 * stb. Photo and Icon adapt their painters to the shares of 0 to 1 that Rasterize passes, and a
 * failed write ends in an exception.
 */
#include "tools/pack/studio.h"

#include <stb/stb_image_write.h>

#include <stdexcept>
#include <vector>

#include "tools/pack/shapes.h"

namespace {

constexpr int kJpegQuality = 88;

std::vector<glm::u8vec4> Rasterize(glm::ivec2 pixels, const std::function<glm::vec4(glm::vec2)>& paint) {
  std::vector<glm::u8vec4> image;
  for (int y = 0; y < pixels.y; ++y) {
    for (int x = 0; x < pixels.x; ++x) {
      // Half a pixel is added to sample at centres: 4 columns give 0.125 to 0.875, never 0 or 1.
      const glm::vec4 color = paint((glm::vec2(x, y) + 0.5f) / glm::vec2(pixels));
      image.emplace_back(glm::round(glm::clamp(color, 0.0f, 1.0f) * 255.0f));
    }
  }
  return image;
}

void Require(int written, const std::string& path) {
  if (!written) throw std::runtime_error("cannot write " + path);
}

}  // namespace

void Studio::Photo(const char* name, glm::ivec2 pixels,
                   const std::function<glm::vec3(glm::vec2)>& paint) const {
  const auto image = Rasterize(pixels, [&](glm::vec2 place) { return glm::vec4(paint(place), 1); });
  const std::string path = folder_ + "/" + name + ".jpg";
  Require(stbi_write_jpg(path.c_str(), pixels.x, pixels.y, 4, image.data(), kJpegQuality), path);
}

void Studio::Icon(const char* name, glm::vec2 size, const std::function<glm::vec4(glm::vec2)>& paint) const {
  const glm::ivec2 pixels(size * kIconDensity);
  const auto image = Rasterize(pixels, [&](glm::vec2 place) {
    const glm::vec4 color = paint((place - 0.5f) * size);
    // PNG holds colour that is not multiplied by alpha, so alpha is divided out; clear pixels are
    // set apart to avoid dividing by zero.
    return color.a > 0 ? glm::vec4(glm::vec3(color) / color.a, color.a) : glm::vec4(0);
  });
  const std::string path = folder_ + "/" + name + ".png";
  Require(stbi_write_png(path.c_str(), pixels.x, pixels.y, 4, image.data(), 0), path);
}
