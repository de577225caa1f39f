#include "engine/render/features/symbols/text_block.h"

#include <utf8cpp/utf8.h>

namespace KyC {
namespace {

constexpr size_t kMaxBytes = 4096;
constexpr float kMaxFontSize = 512;
constexpr float kMaxHalo = 3;
constexpr float kHaloSwelling = 0.15f;  // without it, a halo dims the thin strokes of small letters
constexpr int kNormalWeight = 400;
constexpr int kBoldWeight = 700;
constexpr float kItalicDegrees = 12;
constexpr float kMaxItalicDegrees = 60;

// As shares of the font size. Heights count upward from the baseline.
constexpr float kLineHeight = 1.2f;
constexpr float kMiddleHeight = 0.35f;
constexpr float kStrikeOutHeight = 0.28f;
constexpr float kUnderlineHeight = -0.16f;
constexpr float kRuleReach = 0.035f;
constexpr float kBoldSwelling = 0.028f;
constexpr float kHaloWidth = 0.1f;
constexpr float kShadowOffset = 0.1f;

std::u32string Decode(const KyString& text) {
  std::string bytes = text.Bytes().substr(0, kMaxBytes);
  bytes += '\n';  // the library cannot mend a character that the text's end cuts off
  std::string mended;
  utf8::replace_invalid(bytes.begin(), bytes.end(), std::back_inserter(mended));
  std::u32string characters;
  utf8::unchecked::utf8to32(mended.begin(), mended.end() - 1, std::back_inserter(characters));
  return characters;
}

glm::vec2 EmOf(const KyTextStyle& style) {
  const double height = style.GetHeight() > 0 ? style.GetHeight() : style.GetFontSize();
  const double width = style.GetWidth() > 0 ? style.GetWidth() : height;
  return {Bounded(width * style.GetScale(), 0, kMaxFontSize),
          Bounded(height * style.GetScale(), 0, kMaxFontSize)};
}

// 0 for normal letters and 1 for bold ones.
float BoldnessOf(const KyTextStyle& style) {
  const int given = style.GetWeight() > 0 ? std::clamp(style.GetWeight(), 100, 900) : kNormalWeight;
  const int weight = style.IsBold() ? std::max(given, kBoldWeight) : given;
  const float boldness = static_cast<float>(weight - kNormalWeight) / (kBoldWeight - kNormalWeight);
  return boldness < 0 ? boldness / 2 : boldness;  // there is less to take from a stroke than can be added
}

float SlantOf(const KyTextStyle& style) {
  const float given = Bounded(style.GetItalicAngle(), -kMaxItalicDegrees, kMaxItalicDegrees);
  return std::tan(glm::radians(given == 0 && style.IsItalic() ? kItalicDegrees : given));
}

glm::mat2 TurnOf(const KyTextStyle& style) {
  const float angle = glm::radians(Bounded(std::fmod(style.GetAngle(), 360), -360, 360));
  return {std::cos(angle), -std::sin(angle), std::sin(angle), std::cos(angle)};
}

}  // namespace

KyTextBlock::KyTextBlock(KyFonts& fonts, const KyString& utf8, const KyTextStyle& style, float rowGap)
    : style_(style),
      em_(EmOf(style)),
      swelling_(BoldnessOf(style) * kBoldSwelling * std::min(em_.x, em_.y)),
      gap_(Bounded(style.GetCharacterExtraGap(), -em_.x)),
      slant_(SlantOf(style)),
      turn_(TurnOf(style)) {
  const KyFontPtr font = fonts.Find(style.GetFaceName());
  if (!font || utf8.IsEmpty() || std::min(em_.x, em_.y) < 1) return;
  lines_.emplace_back();
  letters_.reserve(std::min(utf8.Bytes().size(), kMaxBytes));
  for (const char32_t character : Decode(utf8)) {
    if (character == '\n') lines_.emplace_back();
    if (character == '\t' || character >= ' ') Append(fonts, font, std::max(character, U' '));
  }
  ArrangeLines(rowGap);
}

void KyTextBlock::Draw(KySketch& sketch, const glm::vec2& center) const {
  if (IsEmpty()) return;
  const auto draw = [&](const glm::vec2& at, const KyColor3& color) {
    const float halo = style_.IsHalo() ? std::min(kHaloWidth * std::min(em_.x, em_.y), kMaxHalo) : 0;
    DrawLetters(sketch, at, {color, style_.GetBackColor(), halo});
    DrawRules(sketch, at, {color, style_.GetBackColor(), halo});
  };
  // Upright letters are sharpest with their baseline on a whole pixel.
  const glm::vec2 start = center + turn_ * lines_.front().start;
  const glm::vec2 snapped = center + glm::round(start) - start;
  if (style_.IsShadow()) draw(snapped + std::ceil(kShadowOffset * em_.y), style_.GetBackColor());
  draw(snapped, style_.GetForeColor());
}

void KyTextBlock::Append(KyFonts& fonts, KyFontPtr font, char32_t character) {
  KyFont::Glyph glyph = font->GetGlyph(character);
  if (KyFontPtr other = glyph.index == 0 ? fonts.FindFor(character) : nullptr) {
    font = std::move(other);
    glyph = font->GetGlyph(character);
  }
  const float scale = em_.x / KyFont::kEm;
  const size_t line = lines_.size() - 1;
  float& width = lines_.back().width;
  if (!letters_.empty() && letters_.back().line == line) {
    width += gap_;
    if (letters_.back().font == font) width += scale * font->GetKerning(letters_.back().glyph, glyph);
  }
  letters_.push_back({std::move(font), glyph, width + swelling_, line});
  if (glyph.advance > 0) width += scale * glyph.advance + 2 * swelling_;
}

// Lines are flush on the side of the icon, or else centred.
void KyTextBlock::ArrangeLines(float rowGap) {
  const std::uint8_t align = style_.GetAlign();
  const bool centered = align >= KyTextStyle::kAbove && align <= KyTextStyle::kCenter;
  const float indent = centered ? 0.5f : align == KyTextStyle::kLeft ? 1.0f : 0.0f;
  const float lineHeight = std::round(kLineHeight * em_.y);
  const float pitch = std::max(std::round(lineHeight + rowGap), 0.0f);

  for (const Line& line : lines_) half_.x = std::max(half_.x, line.width / 2);
  half_.y = (lineHeight + pitch * static_cast<float>(lines_.size() - 1)) / 2;
  float baseline = lineHeight / 2 + kMiddleHeight * em_.y - half_.y;
  for (Line& line : lines_) {
    line.start = {indent * (2 * half_.x - line.width) - half_.x, baseline};
    baseline += pitch;
  }
}

void KyTextBlock::DrawLetters(KySketch& sketch, const glm::vec2& center, const KySketch::Pen& pen) const {
  const glm::vec2 scale = em_ / KyFont::kEm;
  const float texel = std::min(scale.x, scale.y);
  const float swelling = swelling_ + std::min(pen.halo, kHaloSwelling);
  const KyInk ink = sketch.FieldInk(pen, KyFont::kReach * texel, swelling);
  // The outer part of a field stays blank, and need not be drawn.
  const float blank =
      std::max(std::floor(KyFont::kReach - (swelling + pen.halo + 0.5f) / texel + 0.5f), 0.0f);
  const glm::mat2 toPixels = turn_ * glm::mat2(scale.x, 0, -slant_ * scale.y, scale.y);

  for (const Letter& letter : letters_) {
    const KyFont::Glyph& glyph = letter.glyph;
    if (glyph.size.x == 0) continue;
    const auto sprite = sketch.Sprite({letter.font, glyph.index}, glyph.size,
                                      [&letter] { return letter.font->MakeField(letter.glyph); });
    if (!sprite) continue;
    const glm::vec2 start = center + turn_ * (lines_[letter.line].start + glm::vec2(letter.x, 0));
    KyCorners corners = KyPixelBox{glyph.corner, glyph.corner + glyph.size}.Grown(-blank).Corners();
    for (glm::vec2& corner : corners) corner = start + toPixels * corner;
    sketch.Quad(corners, KyPixelBox{*sprite, *sprite + glyph.size}.Grown(-blank), ink);
  }
}

void KyTextBlock::DrawRules(KySketch& sketch, const glm::vec2& center, const KySketch::Pen& pen) const {
  const float reach = std::max(std::round(2 * (kRuleReach * em_.y + swelling_)), 1.0f) / 2;
  const auto drawRule = [&](const Line& line, float height, const KySketch::Pen& rulePen) {
    const glm::vec2 start = line.start + glm::vec2(0, std::round(-height * em_.y - reach) + reach);
    sketch.Bar(center + turn_ * start, center + turn_ * (start + glm::vec2(line.width, 0)), turn_[1], reach,
               reach, rulePen);
  };
  for (const Line& line : lines_) {
    if (style_.IsUnderline()) drawRule(line, kUnderlineHeight, pen);
    if (style_.IsStrikeOut()) drawRule(line, kStrikeOutHeight, {pen.color});  // a halo would cut the letters
  }
}

}  // namespace KyC
