#pragma once

#include "engine/render/layers/layer.h"
#include "engine/render/tiles/image_tiles.h"

namespace KyC {

// Pictures of the earth in tiles, from a folder or a tile server, laid on the ground. The ground draws them,
// so the layer itself draws nothing of its own.
class KyImageTileLayer : public KyLayer {
 public:
  KyImageTileLayer(const KyString& name, const KyTileDefinition& definition);

  Type GetType() const override { return Type::kImageTiles; }
  std::unique_ptr<KyLayer> Clone() const override;
  KyFeatureStore* GetFeatures() override { return nullptr; }
  KyRect2d GetBounds() const override { return definition_.GetBounds(); }
  int GetBeginLevel() const override { return definition_.levelBegin; }
  int GetEndLevel() const override { return definition_.levelEnd; }
  // Its tiles belong to their server or folder: there is nothing of its own to write.
  bool Save() override { return false; }
  bool SaveAs(const KyString& /*path*/) override { return false; }

  void Update(double /*seconds*/) override {}
  void Prepare(KyRenderArgs& /*args*/) override {}
  void Draw(KyPass /*pass*/, KyRenderArgs& /*args*/) override {}

  KyImageTiles& GetTiles() { return tiles_; }
  const KyTileDefinition& GetDefinition() const { return definition_; }

 private:
  KyTileDefinition definition_;
  KyImageTiles tiles_;
};

}  // namespace KyC
