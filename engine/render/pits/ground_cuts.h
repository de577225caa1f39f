#pragma once

#include "engine/device/program.h"
#include "engine/device/vector_table.h"
#include "engine/device/view.h"
#include "engine/render/pits/pit_shape.h"
#include "engine/render/surface/tile_key.h"

namespace KyC {

// Where pits take the ground away, for the ground's shader (pit_cut.glsl).
class KyGroundCuts {
 public:
  static constexpr int kUnit = 3;  // of the table; no other kind of texture may share it

  // For a frame seen from that view, of pits whose shapes are not empty.
  void Prepare(const std::vector<KyPitShape>& shapes, const KyView& view, KyGlContext& context);
  bool HasPits() const { return !bounds_.empty(); }
  void SetForFrame(KyProgram& program) const;
  void SetForTile(KyProgram& program, const KyTileKey& tile) const;

 private:
  KyVectorTable table_;
  std::vector<KyTileBounds> bounds_;
};

}  // namespace KyC
