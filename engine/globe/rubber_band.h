#pragma once

#include "engine/globe/pointer_shape.h"
#include "engine/render/layers/layer.h"

namespace KyC {

// Adds the feature to the layer or takes it out, as it is to be shown or not.
void PutInLayer(KyLayer& layer, const KyRef<KyFeature>& feature, bool shown);

// Shows a figure in the making in the scene's sketch layer: its places as dots, joined by a line that runs on
// to the pointer, over a light fill where it bounds an area.
class KyRubberBand {
 public:
  explicit KyRubberBand(KyLayer& sketch);
  KyRubberBand(const KyRubberBand&) = delete;
  KyRubberBand& operator=(const KyRubberBand&) = delete;
  ~KyRubberBand() { Hide(); }

  void Show(const KyPointerShape& shape, const std::optional<KyPoint3d>& pointer);
  // A line through the places, over a light fill where it bounds an area. Lines at their places' heights
  // are drawn absolute, the others on the ground.
  void Show(const KyPath& outline, bool area, AltitudeMode altitude = AltitudeMode::kOnGround);
  void Hide();

 private:
  void Put(const KyRef<KyFeature>& feature, bool shown) { PutInLayer(sketch_, feature, shown); }

  KyLayer& sketch_;
  KyRef<KyFeature> line_;
  KyRef<KyFeature> fill_;
};

}  // namespace KyC
