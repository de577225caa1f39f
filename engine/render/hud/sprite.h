#pragma once

#include "engine/render/render_args.h"

namespace KyC {

// A picture on the screen, in CSS pixels.
struct KySprite {
  KyVec2d center;
  KyVec2d size;
  double rotation = 0;  // degrees, clockwise
  double opacity = 1;
};

// Over everything drawn before. A texture without an image draws nothing.
void DrawSprite(KyRenderArgs& args, KyTexture& texture, const KySprite& sprite);

}  // namespace KyC
