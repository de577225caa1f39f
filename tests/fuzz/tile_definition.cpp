// Whatever reads as a definition must write a file that reads as the same definition.

#include "engine/render/tiles/tile_definition.h"

#include <cstdio>
#include <cstdlib>

namespace {

// Compares field by field. A field added to the definition must be added here as well, or its loss
// in writing goes unnoticed.
bool Same(const KyC::KyTileDefinition& a, const KyC::KyTileDefinition& b) {
  return a.name == b.name && a.grid == b.grid && a.sampleSize == b.sampleSize && a.fileExt == b.fileExt &&
         a.dataType == b.dataType && a.netPath == b.netPath && a.levelBegin == b.levelBegin &&
         a.levelEnd == b.levelEnd;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const char* data, size_t size) {
  const std::optional<KyC::KyTileDefinition> first = KyC::KyTileDefinition::Parse({data, size});
  // Runs before the refusal below, so the file name is also made from text that is no definition.
  // The middle argument is the first half of the input, which makes it differ from the others.
  KyC::TileDefinitionFileName({data, size}, {data, size / 2}, {data, size});
  if (!first) return 0;
  const std::string written = first->Write();
  const std::optional<KyC::KyTileDefinition> second = KyC::KyTileDefinition::Parse(written);
  if (!second || !Same(*first, *second)) {
    std::printf("%s\ndid not read back the same\n", written.c_str());
    std::fflush(stdout);
    std::abort();
  }
  return 0;
}
