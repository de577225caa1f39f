#pragma once

#include <array>

#include "engine/render/hud/hud_image.h"
#include "engine/render/hud/hud_widget.h"

namespace KyC {

// A button: an image for each of its states, or else a face of its own, with its text over it.
class KyHudButton : public KyHudWidget {
 public:
  static constexpr Type kType = kButton;
  Type GetType() const override { return kType; }

  // Image files for its states: at rest, pointed at, pressed, and pressed with the pointer gone off it.
  // Where a path is empty, the image at rest serves; while pressed, the one pointed at comes first.
  void SetImage(const KyString& normal, const KyString& pointed, const KyString& pressed,
                const KyString& held);

 protected:
  void Draw(KyRenderArgs& args) override;
  // That of its image at rest, or else room for its text.
  glm::vec2 GetNaturalSize(KyRenderArgs& args) const override;

 private:
  enum State { kNormal, kPointed, kPressed, kHeld, kStateCount };

  State GetState() const;
  // The image of the state, or of the one that stands in for it; null where there is no path.
  KyHudImage* FindImage(State state) const;

  mutable std::array<KyHudImage, kStateCount> images_;  // a cache of the files
};

}  // namespace KyC
