#pragma once

#include "engine/render/render_args.h"

namespace KyC {

// The requests that one scene's tile layers and terrains may have in flight at once, and what each frame may
// still start. Whoever asks for tiles takes from `left` the requests that it has running.
struct KyTileRequests : KySharedResource {
  static constexpr int kMost = 18;
  void BeginFrame() override { left = kMost; }
  int left = kMost;
};

}  // namespace KyC
