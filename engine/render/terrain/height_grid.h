#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/render/terrain/height_source.h"

namespace KyC {

// Heights in a regular grid of degrees, such as an ESRI ASCII grid holds: rows from the north.
class KyHeightGrid : public KyHeightSource {
 public:
  // Nothing, with the reason reported, for a text that is not such a grid, or whose header promises more than
  // it holds. Nothing is allocated for a grid before its header has been checked against the text's length.
  static std::optional<KyHeightGrid> ParseAscii(std::string_view text);

  std::unique_ptr<KyHeightSource> Clone() const override { return std::make_unique<KyHeightGrid>(*this); }
  // Between the centres of the cells around it; nothing outside the grid or next to a cell without data.
  std::optional<double> HeightAt(double longitude, double latitude) const override;
  KyRect2d GetBounds() const override;

 private:
  int columns_ = 0;
  int rows_ = 0;
  double west_ = 0;
  double south_ = 0;
  double cellSize_ = 0;
  std::vector<float> heights_;  // NaN where there is no data
};

}  // namespace KyC
