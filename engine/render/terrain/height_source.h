#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "engine/common/rect2d.h"
#include "engine/render/surface/tile_key.h"

namespace KyC {

// Where a terrain's heights come from: a grid read whole, or tiles fetched as the ground needs them.
class KyHeightSource {
 public:
  virtual ~KyHeightSource() = default;

  // The same heights, fetched anew for another scene.
  virtual std::unique_ptr<KyHeightSource> Clone() const = 0;

  // Nothing where it has no height.
  virtual std::optional<double> HeightAt(double longitude, double latitude) const = 0;
  // West, north, east and south.
  virtual KyRect2d GetBounds() const = 0;
  virtual int GetBeginLevel() const { return 0; }
  virtual int GetEndLevel() const { return 0; }

  // For sources that fetch their heights: `changed` is told of the part of the earth, west, north, east and
  // south, whose heights have come or gone.
  // NOLINTNEXTLINE(performance-unnecessary-value-param): the sources that fetch keep it
  virtual void SetHeightsChanged(std::function<void(const KyRect2d&)> /*changed*/) {}
  // Begins a frame of the ground.
  virtual void NextFrame(unsigned /*frame*/) {}
  // The ground tile is drawn in this frame; `need` ranks it against the others.
  virtual void Want(const KyTileKey& /*groundTile*/, double /*need*/) {}
  // After the frame: starts what it wanted, as far as `budget` goes. Answers the requests still running.
  virtual int Request(int /*budget*/, double /*now*/) { return 0; }
};

}  // namespace KyC
