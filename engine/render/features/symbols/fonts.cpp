/*
 * Chooses a font by name or by character, trying the built-in font and those in the resource
 * folder. The folder is listed on the first need in a frame, and BeginFrame drops that list so
 * that files added later are found. Fonts opened from the folder come through a file cache.
 */
#include "engine/render/features/symbols/fonts.h"

#include <boost/algorithm/string/case_conv.hpp>

#include <filesystem>
#include <set>

#include "engine/common/file.h"
#include "engine/render/features/symbols/font.h"

namespace KyC {
namespace {

std::set<std::string> FontFilesIn(const KyString& folder) {
  namespace fs = std::filesystem;
  // Sorted, so the order of the fonts does not hang on that of the directory.
  std::set<std::string> paths;
  std::error_code error;
  // An error ends the loop, so a folder that cannot be read gives no paths.
  for (fs::directory_iterator entry(PathOfUtf8(folder.Bytes()), error); entry != fs::end(entry);
       entry.increment(error)) {
    const std::string extension = boost::to_lower_copy(Utf8OfPath(entry->path().extension()));
    if (extension == ".ttf" || extension == ".otf" || extension == ".ttc")
      paths.insert(Utf8OfPath(entry->path()));
  }
  return paths;
}

}  // namespace

KyFonts::KyFonts()
    : files_([](const std::string& bytes, const KyString& path) {
        return KyFont::Load(std::make_shared<KyRawData>(KyRawData{path, bytes}));
      }) {}

void KyFonts::SetBuiltIn(KyRawDataPtr file) { builtIn_ = file ? KyFont::Load(std::move(file)) : nullptr; }

void KyFonts::BeginFrame() {
  further_.reset();
  files_.Expire();
}

KyFontPtr KyFonts::Find(const KyString& name) {
  if (name.IsEmpty()) return builtIn_;
  for (const KyFontPtr& font : GetFurther()) {
    if (font->IsNamed(name)) return font;
  }
  return builtIn_;
}

KyFontPtr KyFonts::FindFor(char32_t character) {
  // Index 0 means that the font lacks the character.
  if (builtIn_ && builtIn_->GetGlyph(character).index != 0) return builtIn_;
  for (const KyFontPtr& font : GetFurther()) {
    if (font->GetGlyph(character).index != 0) return font;
  }
  return nullptr;
}

const std::vector<KyFontPtr>& KyFonts::GetFurther() {
  if (further_) return *further_;
  // Set before the search, so that an empty result also counts for the rest of the frame.
  further_.emplace();
  for (const std::string& path : FontFilesIn(KyFile::m_strAppResourcePath)) {
    if (KyFontPtr font = files_.Get(path)) further_->push_back(std::move(font));
  }
  return *further_;
}

}  // namespace KyC
