// Paints the engine's images into a folder and packs them:  build_pack EARTH_PHOTO FOLDER PACK

#include <iostream>

#include "engine/common/file.h"
#include "engine/common/raw_data_resource.h"
#include "tools/pack/studio.h"

int main(int count, char** arguments) try {
  if (count != 4) throw std::invalid_argument("usage: build_pack EARTH_PHOTO FOLDER PACK");
  const char* folder = arguments[2];
  KyC::KyFile::MkDir(folder);

  const Studio studio(folder);
  PaintEarth(studio, arguments[1]);
  PaintSurfaces(studio);
  PaintSky(studio);
  PaintIcons(studio);
  PaintControlPanel(studio);
  return KyC::KyRawDataResource::BuilderResource(arguments[3], folder) ? 0 : 1;
} catch (const std::exception& error) {
  std::cerr << error.what() << '\n';
  return 1;
}
