#pragma once

#include <cstdint>
#include <ostream>
#include <vector>

#include "platform/window.h"

struct Rgb {
  int red;
  int green;
  int blue;

  // The largest difference in any component.
  int DistanceTo(const Rgb& other) const;
  friend std::ostream& operator<<(std::ostream& out, const Rgb& color);
};

// What a window shows, read back from its GL context.
class Picture {
 public:
  explicit Picture(Platform::Window& window);

  Rgb At(int x, int y) const;
  // The pixels that differ by more than `tolerance` from those of `other`.
  int CountDifferences(const Picture& other, int tolerance) const;

 private:
  int width_;
  int height_;
  std::vector<std::uint8_t> pixels_;  // rows from the bottom
};
