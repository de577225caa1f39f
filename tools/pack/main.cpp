// Paints the engine's images into a folder and packs them with a font:  build_pack EARTH_PHOTO FONT FOLDER
// PACK

#include <filesystem>
#include <iostream>

#include "engine/common/file.h"
#include "engine/common/pack_images.h"
#include "engine/common/raw_data_resource.h"
#include "tools/pack/studio.h"

int main(int count, char** arguments) try {
  if (count != 5) throw std::invalid_argument("usage: build_pack EARTH_PHOTO FONT FOLDER PACK");
  const char* folder = arguments[3];
  KyC::KyFile::MkDir(folder);

  const Studio studio(folder);
  PaintEarth(studio, arguments[1]);
  PaintSurfaces(studio);
  PaintWeather(studio);
  PaintSky(studio);
  PaintIcons(studio);
  PaintControlPanel(studio);
  PaintEffects(studio);
  std::filesystem::copy_file(arguments[2], std::string(folder) + "/" + KyC::PackImages::kFont + ".ttf");
  return KyC::KyRawDataResource::BuilderResource(arguments[4], folder) ? 0 : 1;
} catch (const std::exception& error) {
  std::cerr << error.what() << '\n';
  return 1;
}
