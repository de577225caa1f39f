#pragma once

#include "engine/render/layers/feature_layer.h"
#include "engine/render/tiles/point_tiles.h"

namespace KyC {

// Points in tiles of GeoJSON, from a folder or a tile server, drawn as the features of any layer are. They
// belong to their tiles, so the layer neither edits nor saves them.
class KyPointTileLayer : public KyFeatureLayer {
 public:
  KyPointTileLayer(const KyString& name, const KyTileDefinition& definition);

  Type GetType() const override { return Type::kPointTiles; }
  std::unique_ptr<KyLayer> Clone() const override;
  KyRect2d GetBounds() const override { return definition_.GetBounds(); }
  int GetBeginLevel() const override { return definition_.levelBegin; }
  int GetEndLevel() const override { return definition_.levelEnd; }
  bool Save() override { return false; }
  bool SaveAs(const KyString& /*path*/) override { return false; }
  bool AllowsEdits() const override { return false; }

  void Prepare(KyRenderArgs& args) override;

  const KyTileDefinition& GetDefinition() const { return definition_; }

 private:
  KyTileDefinition definition_;
  KyPointTiles tiles_;
};

}  // namespace KyC
