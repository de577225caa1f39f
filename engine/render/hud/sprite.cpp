/*
 * Draws one textured square with the overlay state, passing its centre, size, rotation in radians
 * and opacity to the shader, and leaves the device untouched when the texture has no source.
 */
#include "engine/render/hud/sprite.h"

#include "engine/render/shaders/sprite.h"

namespace KyC {

void DrawSprite(KyRenderArgs& args, KyTexture& texture, const KySprite& sprite) {
  if (!texture.HasSource()) return;
  args.GetRenderDevice()
      .Use(Shaders::sprite, KyDrawState::kOverlay)
      .Set("screenSize", glm::vec2(args.GetFrame().view.size))
      .Set("center", glm::vec2(sprite.center))
      .Set("size", glm::vec2(sprite.size))
      .Set("rotation", glm::radians(sprite.rotation))
      .Set("opacity", sprite.opacity)
      .Set("image", texture);
  args.GetRenderDevice().DrawSquare();
}

}  // namespace KyC
