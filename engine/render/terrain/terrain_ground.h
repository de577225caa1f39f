/*
 * Presents the terrains and the display settings as one ground shape. It stores no heights, but
 * reads both through its references at each call, so a change to either shows in the next answer.
 */
#pragma once

#include "engine/common/ground_shape.h"
#include "engine/render/display_settings.h"
#include "engine/render/terrain/terrains.h"

namespace KyC {

// A scene's ground as its surface draws it: the terrains' heights, exaggerated as the settings say.
class KyTerrainGround : public KyGroundShape {
 public:
  // Both must outlive it.
  KyTerrainGround(const KyTerrains& terrains, const KyDisplaySettings& display)
      : terrains_(terrains), display_(display) {}

  // Measured height times exaggeration: 200 m at 3 is drawn at 600 m.
  double DrawnHeightAt(const KyPoint3d& place) const override {
    return terrains_.HeightAt(place) * display_.GetTerrainExaggerate();
  }
  double HeightAt(const KyPoint3d& place) const override { return terrains_.HeightAt(place); }
  bool IsRaised() const override;
  bool IsRaisedIn(const KyRect2d& bounds) const override;
  std::pair<double, double> GetDrawnLimits() const override;
  // The exaggeration belongs to the version because it moves the drawn ground without touching the
  // terrains. Tiles that come or go are counted apart, below.
  Version GetVersion() const override { return {terrains_.GetVersion(), display_.GetTerrainExaggerate()}; }
  std::uint64_t GetHeightChangeCount() const override { return terrains_.GetHeightChanges().GetCount(); }
  bool HeightsChangedSince(std::uint64_t count, const KyRect2d& bounds) const override {
    return terrains_.GetHeightChanges().Since(count, bounds);
  }

 private:
  const KyTerrains& terrains_;
  const KyDisplaySettings& display_;
};

}  // namespace KyC
