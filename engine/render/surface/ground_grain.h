#pragma once

#include "engine/device/program.h"
#include "engine/device/texture.h"
#include "engine/render/surface/tile_key.h"

namespace KyC {

// Close up, the earth picture is one flat colour, and the eye cannot tell that it moves. So the ground gets a
// faint grain, which is fixed to it and comes in ever finer sizes as the eye descends.
class KyGroundGrain {
 public:
  KyGroundGrain();

  void SetForFrame(KyProgram& program, double eyeHeight);
  void SetForTile(KyProgram& program, const KyTileKey& tile) const;

 private:
  KyTexture noise_;
  int level_ = 0;  // the coarser grain repeats once on each tile of this level
};

}  // namespace KyC
