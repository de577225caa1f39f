/*
 * Draws a button from its mouse state, which the widget's flags yield. The state picks an image by
 * its path, and a built-in face steps in if there is no path or the image does not load. The text
 * is collected in a drawing that is shown last, so that it lies over either.
 */
#include "engine/render/hud/hud_button.h"

#include "engine/render/hud/hud_drawing.h"
#include "engine/render/hud/sprite.h"

namespace KyC {
namespace {

constexpr float kRadius = 6;
constexpr KySketch::Pen kRim{{}, {1, 1, 1, 0.35f}, 1};
// In CSS pixels, downwards.
constexpr glm::vec2 kPressedShift{0, 1};  // of what has no image of its own for being pressed

// The face's colours from its top to its bottom, in each state.
constexpr std::pair<KyColor3, KyColor3> kFaces[] = {
    {{0.30f, 0.34f, 0.40f, 0.92f}, {0.18f, 0.21f, 0.26f, 0.92f}},
    {{0.40f, 0.46f, 0.54f, 0.95f}, {0.25f, 0.29f, 0.35f, 0.95f}},
    {{0.13f, 0.15f, 0.19f, 0.95f}, {0.22f, 0.25f, 0.30f, 0.95f}},
    {{0.30f, 0.34f, 0.40f, 0.92f}, {0.18f, 0.21f, 0.26f, 0.92f}}};

}  // namespace

void KyHudButton::SetImage(const KyString& normal, const KyString& pointed, const KyString& pressed,
                           const KyString& held) {
  images_[kNormal].SetPath(normal);
  images_[kPointed].SetPath(pointed);
  images_[kPressed].SetPath(pressed);
  images_[kHeld].SetPath(held);
  Changed();
}

void KyHudButton::Draw(KyRenderArgs& args) {
  const State state = GetState();
  const KyPixelBox& box = GetBox();
  const float opacity = GetOpacity();
  KyHudImage* image = FindImage(state);
  // Also applies when the image pointed at stands in for the pressed one. With the built-in face,
  // only the text moves, as that face has its own pressed colours.
  const glm::vec2 shift = state == kPressed && image != &images_[kPressed] ? kPressedShift : glm::vec2(0);

  KyHudDrawing drawing(args, box.Center());
  if (image && image->Load(args)) {
    DrawSprite(args, image->GetTexture(), {box.Center() + shift, box.greatest - box.least, 0, opacity});
  } else {
    // The faces are indexed by State, so their order must follow the enum's.
    const auto& [top, bottom] = kFaces[state];
    drawing.Box(box, kRadius, {{0, 1, top, bottom}}, kRim);
  }
  DrawText(args, drawing, {box.least + kTextMargin + shift, box.greatest - kTextMargin + shift});
  drawing.Show(opacity);
}

glm::vec2 KyHudButton::GetNaturalSize(KyRenderArgs& args) const {
  // Only the image at rest counts, so the natural size does not change as the pointer comes and
  // goes.
  if (const KyImagePtr image = images_[kNormal].Load(args)) return {image->width, image->height};
  return KyHudWidget::GetNaturalSize(args);
}

KyHudButton::State KyHudButton::GetState() const {
  // Pressing goes before pointing, since a widget still counts as pointed at during a press.
  if (IsHeldOff()) return kHeld;
  if (IsPressed()) return kPressed;
  return IsPointed() ? kPointed : kNormal;
}

KyHudImage* KyHudButton::FindImage(State state) const {
  // Looks at paths only: an image that fails to load is not replaced by the next in line.
  for (const State each : {state, state == kPressed ? kPointed : kNormal, kNormal}) {
    if (!images_[each].GetPath().IsEmpty()) return &images_[each];
  }
  return nullptr;
}

}  // namespace KyC
