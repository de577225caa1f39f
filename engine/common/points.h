#pragma once

namespace KyC {

// A pixel, counted from the window's top left corner.
struct KyPoint2i {
  int x = 0;
  int y = 0;

  bool operator==(const KyPoint2i&) const = default;
};

struct KyPoint2d {
  KyPoint2d() = default;
  KyPoint2d(double px, double py) : x(px), y(py) {}
  KyPoint2d(const KyPoint2i& pixel) : x(pixel.x), y(pixel.y) {}

  bool operator==(const KyPoint2d&) const = default;

  double x = 0;
  double y = 0;
};

// As a place: longitude and latitude in degrees, and height in metres.
struct KyPoint3d {
  double x = 0;
  double y = 0;
  double z = 0;

  bool operator==(const KyPoint3d&) const = default;
};

}  // namespace KyC
