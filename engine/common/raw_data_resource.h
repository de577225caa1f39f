#pragma once

#include <string_view>

#include "engine/common/map.h"
#include "engine/common/raw_data.h"

namespace KyC {

// The resource pack: the engine's own images in one file.
//
// The format is "KyRRS1\r\n" followed by entries to the end of the file. An entry is two fields, the file's
// name and its bytes; a field is its length in four bytes, lowest first, and then its content.
class KyRawDataResource {
 public:
  // Packs the files that lie directly in `sourceFolder`.
  static bool BuilderResource(const KyString& outputFile, const KyString& sourceFolder);

  // A pack that is damaged anywhere loads nothing.
  bool LoadResource(const KyString& path);
  bool LoadResourceBytes(std::string_view pack);

  // By the file's name without its extension.
  KyRawDataPtr Find(const KyString& stem) const;

 private:
  KyMap<KyString, KyRawDataPtr> entries_;
};

}  // namespace KyC
