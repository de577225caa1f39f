/*
 * Reads a font file with stb_truetype and serves its glyphs as measures, kernings and distance
 * fields. Load is the way in: it checks the file's table directory, fixes the scale from font
 * units to texels and keeps the bytes alive. GetGlyph and GetKerning then fill two caches on
 * demand, and MakeField draws the coverage of a glyph that GetGlyph has measured and turns it into
 * depths. Measure and MakeField must agree on the margin of kReach around the outline, since the
 * one adds it and the other takes it off again.
 */
#include "engine/render/features/symbols/font.h"

#include <boost/algorithm/string/predicate.hpp>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <utf8cpp/utf8.h>

#include <optional>

#include "engine/common/file.h"
#include "engine/render/features/symbols/sprites.h"
#include "platform/system.h"

namespace KyC {
namespace {

// The entries a cache may exceed before it is emptied and filled afresh.
constexpr size_t kMaxRemembered = 1 << 16;

// Zero beyond the end.
std::uint64_t BigEndianAt(std::string_view bytes, std::uint64_t at, size_t length) {
  // The sum below is in 64 bits, so offsets of up to 32 bits from the file cannot wrap round. The
  // bytes 1 and 2 give 258.
  std::uint64_t number = 0;
  if (at + length > bytes.size()) return number;
  for (const unsigned char byte : bytes.substr(static_cast<size_t>(at), length)) number = number << 8 | byte;
  return number;
}

// Where the file's first font starts. The library checks no bounds, so a cut file must not reach it.
std::optional<int> FindWholeFont(std::string_view bytes) {
  constexpr std::uint64_t kHeaderBytes = 12;
  constexpr std::uint64_t kEntryBytes = 16;
  // A collection holds the offset of its first font right after 12 bytes of header; a single font
  // starts at 0.
  const std::uint64_t start = bytes.starts_with("ttcf") ? BigEndianAt(bytes, kHeaderBytes, 4) : 0;
  // With 10 tables the directory ends 172 bytes after the start. A file too short for its header
  // fails here too, as the missing count reads as 0.
  const std::uint64_t end = start + kHeaderBytes + kEntryBytes * BigEndianAt(bytes, start + 4, 2);
  if (end > bytes.size()) return std::nullopt;
  for (std::uint64_t entry = start + kHeaderBytes; entry < end; entry += kEntryBytes) {
    // An entry holds its table's offset at byte 8 and its length at byte 12.
    if (BigEndianAt(bytes, entry + 8, 4) + BigEndianAt(bytes, entry + 12, 4) > bytes.size())
      return std::nullopt;
  }
  return static_cast<int>(start);
}

std::string FamilyOf(const stbtt_fontinfo& font) {
  constexpr int kFamilyName = 1;
  int length = 0;
  const char* name = stbtt_GetFontNameString(&font, &length, STBTT_PLATFORM_ID_MICROSOFT,
                                             STBTT_MS_EID_UNICODE_BMP, STBTT_MS_LANG_ENGLISH, kFamilyName);
  std::string family;
  // The name comes as big-endian units of two bytes, and its length counts bytes. A font without
  // such a name gives an empty family.
  for (int at = 0; name && at + 1 < length; at += 2) {
    const auto unit = static_cast<std::uint32_t>(BigEndianAt({name + at, 2}, 0, 2));
    utf8::unchecked::append(unit, std::back_inserter(family));
  }
  return family;
}

// How deep a texel lies in the shape that `coverage` shows; negative outside.
float DepthAt(const std::vector<std::uint8_t>& coverage, const glm::ivec2& size, const glm::ivec2& texel) {
  const auto covered = [&](int x, int y) { return coverage[y * size.x + x] / 255.0f; };
  const float own = covered(texel.x, texel.y);
  // The edge runs through this texel, so its own coverage tells the depth: 0.75 gives 0.25.
  if (own > 0 && own < 1) return own - 0.5f;

  const glm::ivec2 first = glm::max(texel - KyFont::kReach, 0);
  const glm::ivec2 last = glm::min(texel + KyFont::kReach, size - 1);
  float nearest = KyFont::kReach;
  for (int y = first.y; y <= last.y; ++y) {
    for (int x = first.x; x <= last.x; ++x) {
      // A texel unlike this one has the edge in or before it. From a full texel, an empty
      // neighbour at distance 1 gives a depth of 0.5, and one covered by a quarter gives 0.75.
      const float unlike = std::abs(covered(x, y) - own);
      if (unlike > 0)
        nearest = std::min(nearest, glm::length(glm::vec2(x - texel.x, y - texel.y)) + 0.5f - unlike);
    }
  }
  return own > 0 ? nearest : -nearest;
}

}  // namespace

std::shared_ptr<KyFont> KyFont::Load(KyRawDataPtr file) {
  auto font = std::make_shared<KyFont>();
  const std::optional<int> start = FindWholeFont(file->bytes);
  if (start &&
      stbtt_InitFont(&font->info_, reinterpret_cast<const unsigned char*>(file->bytes.data()), *start)) {
    font->scale_ = stbtt_ScaleForMappingEmToPixels(&font->info_, kEm);
  }
  // One test for both failures: the scale is still 0 if the font was not opened, and zero,
  // infinite or NaN if its units are unusable.
  if (!std::isnormal(font->scale_)) {
    Platform::Report("cannot use the font " + file->name.Bytes());
    return nullptr;
  }
  font->stem_ = StemOfUtf8(file->name.Bytes());
  font->family_ = FamilyOf(font->info_);
  // The library keeps a pointer into the bytes and copies nothing, so they must live as long as
  // the font.
  font->file_ = std::move(file);
  return font;
}

bool KyFont::IsNamed(const KyString& name) const {
  return boost::iequals(name.Bytes(), stem_) || boost::iequals(name.Bytes(), family_);
}

KyFont::Glyph KyFont::GetGlyph(char32_t character) {
  // Glyphs are handed out by value, so emptying the cache harms no caller.
  if (glyphs_.size() > kMaxRemembered) glyphs_.clear();
  const auto [found, isNew] = glyphs_.try_emplace(character);
  if (isNew) found->second = Measure(stbtt_FindGlyphIndex(&info_, static_cast<int>(character)));
  return found->second;
}

float KyFont::GetKerning(const Glyph& left, const Glyph& right) {
  if (kernings_.size() > kMaxRemembered) kernings_.clear();
  // Glyph indices have 16 bits, so an ordered pair fits one key: 3 before 5 gives 196613.
  const auto [found, isNew] =
      kernings_.try_emplace(static_cast<std::uint32_t>(left.index) << 16 | right.index);
  if (isNew)
    found->second = scale_ * static_cast<float>(stbtt_GetGlyphKernAdvance(&info_, left.index, right.index));
  return found->second;
}

// Needs a glyph that has a size, not a blank. The outline is drawn kReach texels in from the
// sides, with whole rows of the field as its stride.
KyImageData KyFont::MakeField(const Glyph& glyph) const {
  const glm::ivec2 size = glyph.size;
  std::vector<std::uint8_t> coverage(static_cast<size_t>(size.x) * size.y);
  stbtt_MakeGlyphBitmap(&info_, &coverage[kReach * size.x + kReach], size.x - 2 * kReach, size.y - 2 * kReach,
                        size.x, scale_, scale_, glyph.index);
  // Depths from -8 to 8 become 0 to 1, with the outline at 0.5.
  return KySprites::MakeField(
      size, [&](const glm::ivec2& texel) { return 0.5f + DepthAt(coverage, size, texel) / (2 * kReach); });
}

KyFont::Glyph KyFont::Measure(int index) const {
  int advance = 0;
  stbtt_GetGlyphHMetrics(&info_, index, &advance, nullptr);
  glm::ivec2 least(0);
  glm::ivec2 greatest(0);
  stbtt_GetGlyphBitmapBox(&info_, index, scale_, scale_, &least.x, &least.y, &greatest.x, &greatest.y);
  // A space has an advance but no outline. A box from (1, -20) to (11, 0) gets the corner (-7,
  // -28) and the size 26 by 36.
  const bool blank = greatest.x <= least.x || greatest.y <= least.y;
  return {index, scale_ * static_cast<float>(advance), least - kReach,
          blank ? glm::ivec2(0) : greatest - least + 2 * kReach};
}

}  // namespace KyC
