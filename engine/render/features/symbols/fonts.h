#pragma once

#include "engine/render/render_args.h"

namespace KyC {

class KyFont;
using KyFontPtr = std::shared_ptr<KyFont>;

// A scene's fonts: the built-in one, and the files in the resource folder, which may come at any time.
class KyFonts : public KySharedResource {
 public:
  KyFonts();

  void SetBuiltIn(KyRawDataPtr file);
  void BeginFrame() override;

  // The built-in font unless a file has that name. Null if that is missing too.
  KyFontPtr Find(const KyString& name);
  // The first font that has the character, if any.
  KyFontPtr FindFor(char32_t character);

 private:
  const std::vector<KyFontPtr>& GetFurther();

  KyFontPtr builtIn_;
  KyFileCache<KyFont> files_;
  std::optional<std::vector<KyFontPtr>> further_;  // looked for at most once in a frame
};

}  // namespace KyC
