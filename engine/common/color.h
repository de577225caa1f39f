#pragma once

#include <charconv>
#include <cstdint>
#include <string_view>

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

  // From "AARRGGBB" in hexadecimal, with or without "#". Any other text changes nothing.
  void FromARGBString(std::string_view text) {
    if (text.starts_with('#')) text.remove_prefix(1);
    std::uint32_t argb = 0;
    const char* end = text.data() + text.size();
    if (text.size() != 8 || std::from_chars(text.data(), end, argb, 16).ptr != end) return;
    const auto byte = [argb](int shift) { return static_cast<int>(argb >> shift & 0xff); };
    SetValue4i(byte(16), byte(8), byte(0), byte(24));
  }

  bool operator==(const KyColor3&) const = default;
};

}  // namespace KyC
