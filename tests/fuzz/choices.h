/*
 * Turns the fuzzer's bytes into bounded picks and builds richer choices on them. Below yields an
 * index, Among uses it to take an element, and Number and Text mix awkward values with ordinary
 * ones. The picks draw on one input in turn, so the order of calls decides what an input means.
 */
#pragma once

#include <fuzzer/FuzzedDataProvider.h>

#include <cmath>
#include <iterator>

// The fuzzer's bytes as a row of choices, with a taste for values that break things.
class Choices : public FuzzedDataProvider {
 public:
  using FuzzedDataProvider::FuzzedDataProvider;

  // The count must be at least 1. Once the bytes have run out, the provider answers the low end,
  // 0.
  size_t Below(size_t count) { return ConsumeIntegralInRange<size_t>(0, count - 1); }
  bool OneIn(size_t count) { return Below(count) == count - 1; }

  // The answer refers into the range, so the range must outlive it.
  template <class Range>
  const auto& Among(const Range& range) {
    return *std::next(std::begin(range), Below(std::size(range)));
  }

  double Number() {
    static constexpr double kHostile[] = {NAN,  INFINITY, -INFINITY, 1e308,     -1e308,      5e-324,
                                          -0.0, 1e-9,     90,        -90,       180,         -180,
                                          360,  65536,    6378137,   -6378137,  1e15,        1e38,
                                          1e6,  -1e6,     INT32_MAX, INT32_MIN, 4294967297.0};
    switch (Below(4)) {
      case 0:
        return Among(kHostile);
      case 1:
        // Reaches about 182.04 either way, just past the ends of longitude.
        return ConsumeIntegral<std::int16_t>() / 180.0;
      default:
        return static_cast<double>(Below(8)) - 1;
    }
  }

  std::string Text() {
    static const std::string kHostile[] = {"",
                                           "a",
                                           "12",
                                           "1e999",
                                           "true",
                                           "valid",
                                           "style",
                                           "Zürich 水\n\t",
                                           "\xff\xc0\x80\xed\xa0",
                                           {"a\0b", 3},
                                           "%s%n",
                                           std::string(5000, 'W')};
    static const std::string kFiles[] = {"image.png", "model.glb", "layer.geojson"};
    return OneIn(3) ? Among(kFiles) : Among(kHostile);
  }
};
