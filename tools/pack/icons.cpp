// The handles that are shown while features are edited.

#include "engine/common/pack_images.h"
#include "tools/pack/shapes.h"
#include "tools/pack/studio.h"

namespace {

constexpr glm::vec4 kWhite(1);
constexpr glm::vec4 kBlue(0.13f, 0.47f, 0.95f, 1);

glm::vec4 Arrow(glm::vec2 point) {
  const float head = Stroke(point, {{-4, -1}, {0, -5}, {4, -1}}, 2);
  const float shaft = Stroke(point, {{0, -5}, {0, 5}}, 2);
  // The smaller distance joins head and shaft into one shape. The blue disc leaves a white rim 1.5
  // wide.
  return Compose({{Disc(point, 11), kWhite}, {Disc(point, 9.5f), kBlue}, {std::min(head, shaft), kWhite}});
}

}  // namespace

void PaintIcons(const Studio& studio) {
  using namespace KyC::PackImages;
  studio.Icon(kRiseUpIcon, glm::vec2(24), &Arrow);
  // Negating the point turns the picture half round, so the arrow points down.
  studio.Icon(kRiseDownIcon, glm::vec2(24), [](glm::vec2 point) { return Arrow(-point); });
  studio.Icon(kNode, glm::vec2(12), [](glm::vec2 point) {
    return Compose({{Disc(point, 5.5f), kBlue}, {Disc(point, 3.5f), kWhite}});
  });
}
