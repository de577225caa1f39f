#pragma once

#include <glm/mat2x2.hpp>

#include "engine/render/features/symbols/font.h"
#include "engine/render/features/symbols/fonts.h"
#include "engine/render/features/symbols/sketch.h"

namespace KyC {

// A text, set in lines as its style says.
class KyTextBlock {
 public:
  KyTextBlock(KyFonts& fonts, const KyString& utf8, const KyTextStyle& style, float rowGap = 0);

  bool IsEmpty() const { return lines_.empty(); }
  // Half the size of the upright box that holds it.
  glm::vec2 GetHalf() const { return glm::abs(turn_[0]) * half_.x + glm::abs(turn_[1]) * half_.y; }

  void Draw(KySketch& sketch, const glm::vec2& center) const;

 private:
  struct Letter {
    KyFontPtr font;
    KyFont::Glyph glyph;
    float x;
    size_t line;
  };

  struct Line {
    float width = 0;
    glm::vec2 start{0};  // of its baseline, from the block's centre
  };

  void Append(KyFonts& fonts, KyFontPtr font, char32_t character);
  void ArrangeLines(float rowGap);
  void DrawLetters(KySketch& sketch, const glm::vec2& center, const KySketch::Pen& pen) const;
  void DrawRules(KySketch& sketch, const glm::vec2& center, const KySketch::Pen& pen) const;

  const KyTextStyle& style_;
  glm::vec2 em_;
  float swelling_;  // how far the weight moves the outlines outward
  float gap_;
  float slant_;
  glm::mat2 turn_;
  std::vector<Letter> letters_;
  std::vector<Line> lines_;
  glm::vec2 half_{0};
};

}  // namespace KyC
