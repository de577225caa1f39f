#pragma once

#include "engine/feature/styles/arrow_style.h"
#include "engine/render/features/lines/track.h"

namespace KyC {

// What arrows run along: a line of some pixels, or a pipe of some metres.
struct KyArrowCarrier {
  float lineWidth = 0;
  double pipeRadius = 0;
  bool onGround = false;
  bool depthTest = true;
};

void PaintArrows(const KyPaint& paint, KyTrack track, const KyArrowStyle& style,
                 const KyArrowCarrier& carrier);

}  // namespace KyC
