#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "engine/common/image.h"
#include "engine/device/gl_objects.h"

namespace KyC {

// The pictures of the scene's image tiles on the GPU: one texture of many layers, a tile in each. A layer
// that the last frames did not use is the first to be taken for a new picture. One that this frame or the
// last used is never taken: when a view needs more pictures than there are layers, some of its tiles show
// their ancestors' pictures, rather than each frame taking the layers of the next.
class KyTileAtlas {
 public:
  static constexpr int kTexels = 256;  // across a tile
  static constexpr int kSlots = 128;

  // A place taken for the picture. Whoever keeps it asks Holds before each use, since it may be taken again.
  struct Slot {
    int index = -1;
    std::uint64_t owner = 0;
  };

  // Whether a picture would find a place in the frame.
  bool HasRoom(unsigned frame) const;
  // Nothing without room.
  std::optional<Slot> Store(KyGlContext& context, const KyImageData& image, unsigned frame);
  bool Holds(const Slot& slot) const;
  void Use(const Slot& slot, unsigned frame) { lastUse_[slot.index] = frame; }
  void Bind(KyGlContext& context, int unit);

 private:
  void MakeTexture(KyGlContext& context);

  KyGlObject texture_;
  std::array<std::uint64_t, kSlots> owners_{};
  std::array<unsigned, kSlots> lastUse_{};
  std::uint64_t lastOwner_ = 0;
};

}  // namespace KyC
