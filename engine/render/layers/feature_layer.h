#pragma once

#include "engine/render/features/feature_batches.h"
#include "engine/render/layers/layer.h"

namespace KyC {

// A layer of features that belongs to a GeoJSON file, whose path is its name.
class KyFeatureLayer : public KyLayer {
 public:
  // From what the GeoJSON file at the path holds. Null, with a reason, for a text that cannot be read whole.
  static std::unique_ptr<KyFeatureLayer> Read(const KyString& path, const std::string& text);

  explicit KyFeatureLayer(const KyString& path);

  Type GetType() const override { return Type::kFeatures; }
  std::unique_ptr<KyLayer> Clone() const override;
  KyFeatureStore* GetFeatures() override { return &features_; }
  KyRect2d GetBounds() const override { return features_.GetBounds(); }
  bool Save() override { return SaveAs(GetName()); }
  // Writes a copy: the layer goes on belonging to its own file.
  bool SaveAs(const KyString& path) override;

  void Update(double seconds) override { batches_.Update(seconds); }
  void Prepare(KyRenderArgs& args) override { batches_.Prepare(args, GetObjectRanges()); }
  void Pick(const KyPickQuery& query, std::optional<KyPickHit>& best) const override {
    batches_.Pick(query, best);
  }
  void Draw(KyPass pass, KyRenderArgs& args) override {
    batches_.Draw(pass, args, std::min(GetOpaque(), 1.0f));
  }

 private:
  KyFeatureStore features_;
  KyFeatureBatches batches_;
};

// The layer that every scene has from the start. It belongs to no file.
class KyMemoryLayer : public KyFeatureLayer {
 public:
  KyMemoryLayer() : KyFeatureLayer("MemoryLayer") {}

  Type GetType() const override { return Type::kMemory; }
  bool Save() override;
};

}  // namespace KyC
