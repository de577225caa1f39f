#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace KyC {

// The heights of one Terrarium tile, a PNG whose pixels hold red * 256 + green + blue / 256 - 32768 metres.
class KyTerrariumTile {
 public:
  // The most pixels across that a tile may have.
  static constexpr int kMaxSize = 512;

  // Null, with the reason reported under `name`, for bytes that are not an 8-bit RGB or RGBA PNG of a
  // sensible size. Nothing is allocated for the pixels before the header has been checked.
  static std::shared_ptr<const KyTerrariumTile> Decode(std::string_view png, const std::string& name);

  // Between the centres of the pixels around the place, which lies `across` the tile from its western edge
  // and `down` from its northern, each from 0 to 1.
  double HeightAt(double across, double down) const;

 private:
  int width_ = 0;
  int height_ = 0;
  std::vector<float> heights_;  // rows from the north
};

}  // namespace KyC
