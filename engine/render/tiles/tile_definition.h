#pragma once

#include <optional>
#include <string>

#include "engine/common/ky_string.h"
#include "engine/common/rect2d.h"

namespace KyC {

// How tiles divide the earth. Rows count from the north.
enum class KyTileGrid {
  kWebMercator = 0,  // one tile at level 0, square in the projection
  kGeographic = 1,   // two tiles at level 0, square in degrees
};

// What a tile-layer definition file says: where the tiles come from, their grid, and the part of the earth
// and the levels that they cover.
struct KyTileDefinition {
  std::string name;
  int version = 0;
  KyTileGrid grid = KyTileGrid::kWebMercator;
  int sampleSize = 256;  // pixels across a tile
  std::string fileExt;
  std::string dataType;
  std::string localPath;
  std::string netPath;  // a URL or a folder; a template with {z}, {x} and {y}, or a base for /z/x/y.FileExt
  double west = -180;
  double east = 180;
  double south = -90;
  double north = 90;
  int levelBegin = 0;
  int levelEnd = 18;

  // Whether the text is markup, as a definition is, rather than a file of another kind.
  static bool LooksLikeOne(const std::string& text);
  // Nothing, with a reason reported, for a text that is not a definition.
  static std::optional<KyTileDefinition> Parse(const std::string& text);
  // The whole file: every text escaped as XML.
  std::string Write() const;

  // A terrain's heights, as Terrarium PNG tiles, rather than pictures.
  bool HoldsTerrain() const;
  // West, north, east and south.
  KyRect2d GetBounds() const { return {west, north, east, south}; }
};

// The file name, without folders, under which a definition of that name, tile file extension and tile address
// is written: one safe name, whatever the texts hold.
KyString TileDefinitionFileName(const std::string& name, const std::string& fileExt,
                                const std::string& netPath);

}  // namespace KyC
