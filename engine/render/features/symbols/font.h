#pragma once

#include <glm/vec2.hpp>
#include <stb/stb_truetype.h>

#include <unordered_map>

#include "engine/common/image.h"
#include "engine/common/raw_data.h"

namespace KyC {

// A TrueType or OpenType font. Its measures are texels of its glyphs' fields, y downward.
class KyFont {
 public:
  static constexpr float kEm = 40;
  static constexpr int kReach = 8;  // a field's, to either side of the outline

  struct Glyph {
    int index = 0;  // 0 is the sign for a missing character
    float advance = 0;
    glm::ivec2 corner{0};  // of its field, from the pen
    glm::ivec2 size{0};    // zero for a blank
  };

  // Null, after a report, for a file that is no font.
  static std::shared_ptr<KyFont> Load(KyRawDataPtr file);

  // By its file's stem or its family, in any case of letters.
  bool IsNamed(const KyString& name) const;

  Glyph GetGlyph(char32_t character);
  float GetKerning(const Glyph& left, const Glyph& right);
  KyImageData MakeField(const Glyph& glyph) const;

 private:
  Glyph Measure(int index) const;

  KyRawDataPtr file_;
  stbtt_fontinfo info_{};
  float scale_ = 0;
  std::string stem_;
  std::string family_;
  std::unordered_map<char32_t, Glyph> glyphs_;
  std::unordered_map<std::uint32_t, float> kernings_;
};

}  // namespace KyC
