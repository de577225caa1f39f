#pragma once

#include "engine/globe/pointer_shape.h"
#include "engine/render/layers/layer.h"

namespace KyC {

// Shows a figure in the making in the scene's sketch layer: its places as dots, joined by a line that runs on
// to the pointer, over a light fill where it bounds an area.
class KyRubberBand {
 public:
  explicit KyRubberBand(KyLayer& sketch);
  KyRubberBand(const KyRubberBand&) = delete;
  ~KyRubberBand() { Hide(); }

  void Show(const KyPointerShape& shape, const std::optional<KyPoint3d>& pointer);
  void Hide();

 private:
  void Put(const KyRef<KyFeature>& feature, bool shown);

  KyLayer& sketch_;
  KyRef<KyFeature> line_;
  KyRef<KyFeature> fill_;
};

}  // namespace KyC
