/*
 * Copies a window's pixels out of GL once, then answers lookups and comparisons from that copy.
 */
#include "tests/support/picture.h"

#include <algorithm>

#include "platform/gl.h"

int Rgb::DistanceTo(const Rgb& other) const {
  return std::max({std::abs(red - other.red), std::abs(green - other.green), std::abs(blue - other.blue)});
}

std::ostream& operator<<(std::ostream& out, const Rgb& color) {
  return out << "rgb(" << color.red << ", " << color.green << ", " << color.blue << ")";
}

Picture::Picture(Platform::Window& window)
    : width_(window.GetSize().DeviceWidth()),
      height_(window.GetSize().DeviceHeight()),
      pixels_(size_t{4} * width_ * height_) {
  // glReadPixels reads from the current context. Four bytes a pixel also keep rows free of padding
  // at GL's default alignment.
  window.MakeCurrent();
  glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, pixels_.data());
}

Rgb Picture::At(int x, int y) const {
  // GL's first row is the bottom one: at height 300, y = 0 reads row 299.
  const std::uint8_t* pixel = &pixels_.at(4 * (static_cast<size_t>(height_ - 1 - y) * width_ + x));
  return {pixel[0], pixel[1], pixel[2]};
}

// Both pictures should have the same size, since this one's coordinates are used for both.
int Picture::CountDifferences(const Picture& other, int tolerance) const {
  int count = 0;
  for (int y = 0; y < height_; ++y) {
    for (int x = 0; x < width_; ++x) count += At(x, y).DistanceTo(other.At(x, y)) > tolerance;
  }
  return count;
}
