#include "engine/render/terrain/terrain.h"

#include "engine/common/file.h"

namespace KyC {
namespace {

int NextId() {
  static int last = 0;
  return ++last;
}

KyString StemOf(const KyString& path) {
  const std::string& bytes = path.Bytes();
  const size_t slash = bytes.find_last_of("/\\");
  const std::string last = slash == std::string::npos ? bytes : bytes.substr(slash + 1);
  return KyString(last.substr(0, last.rfind('.')));
}

}  // namespace

std::unique_ptr<KyTerrain> KyTerrain::Open(const KyString& path) {
  const std::optional<std::string> text = KyFile::Read(path);
  if (!text) return nullptr;
  std::optional<KyHeightGrid> grid = KyHeightGrid::ParseAscii(*text);
  if (!grid) return nullptr;
  auto terrain = std::make_unique<KyTerrain>(path, std::move(*grid));
  terrain->SetCaption(StemOf(path));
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
