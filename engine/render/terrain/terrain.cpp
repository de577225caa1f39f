#include "engine/render/terrain/terrain.h"

#include <filesystem>

#include "engine/common/file.h"

namespace KyC {
namespace {

int NextId() {
  static int last = 0;
  return ++last;
}

}  // namespace

std::unique_ptr<KyTerrain> KyTerrain::Open(const KyString& path) {
  const std::optional<std::string> text = KyFile::Read(path);
  if (!text) return nullptr;
  std::optional<KyHeightGrid> grid = KyHeightGrid::ParseAscii(*text);
  if (!grid) return nullptr;
  auto terrain = std::make_unique<KyTerrain>(path, std::move(*grid));
  terrain->SetCaption(std::filesystem::path(path.Bytes()).stem().string());
  return terrain;
}

KyTerrain::KyTerrain(const KyString& name, KyHeightGrid grid)
    : id_(NextId()), name_(name), grid_(std::move(grid)) {}

std::unique_ptr<KyTerrain> KyTerrain::Clone() const {
  auto copy = std::make_unique<KyTerrain>(name_, grid_);
  copy->caption_ = caption_;
  copy->visible_ = visible_;
  return copy;
}

std::optional<double> KyTerrain::HeightAt(double longitude, double latitude) const {
  if (!visible_) return std::nullopt;
  return grid_.HeightAt(longitude, latitude);
}

}  // namespace KyC
