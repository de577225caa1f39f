#pragma once

#include "engine/render/features/paint.h"

namespace KyC {

// What decides when in a frame a sheet is drawn, and how it meets what is there.
struct KyPlacement {
  // `opaque` says whether all of the sheet is, and `draped` whether it follows terrain, which may hide it.
  KyPlacement(const KyPaint& paint, bool opaque, bool draped = false);

  // Nothing if it is not drawn in that pass.
  std::optional<KyDrawState> StateIn(KyPass pass, float opacity) const;

  bool operator==(const KyPlacement&) const = default;

 private:
  bool onGround_ = false;
  bool draped_ = false;
  bool depthTest_ = false;
  bool hidesOthers_ = false;
};

}  // namespace KyC
