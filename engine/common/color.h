#pragma once

namespace KyC {

// Components run from 0 to 1. They are kept as given, and clamped only when drawn.
struct KyColor3 {
  float red = 1;
  float green = 1;
  float blue = 1;
  float alpha = 1;

  static constexpr double kScriptScale = 255;

  void SetValue4i(int r, int g, int b, int a) {
    const auto scale = [](int value) { return static_cast<float>(value / kScriptScale); };
    *this = {scale(r), scale(g), scale(b), scale(a)};
  }

  bool operator==(const KyColor3&) const = default;
};

}  // namespace KyC
