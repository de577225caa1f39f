#include "engine/render/features/lines/tube.h"

#include <algorithm>

#include "engine/render/features/solids.h"

namespace KyC {
namespace {

constexpr int kFewestSides = 3;
constexpr int kMostSides = 64;
constexpr double kBoreShade = 0.55;  // how much darker the inside is

// A section, and where round it the first corner lies.
struct Ring : KyPipeSection {
  KyVec3d top;
};

// The first ring has a corner at its top. Each other is turned as little as can be, so the tube never twists.
std::vector<Ring> Orient(const std::vector<KyPipeSection>& sections) {
  KyVec3d forward = sections.front().forward;
  KyVec3d side = glm::cross(forward, glm::normalize(sections.front().center));
  constexpr double kVertical = 1e-3;
  if (glm::length(side) < kVertical) side = KyMath::FrameAt(KyMath::ToPlace(forward).x, 0).east;
  KyVec3d top = glm::normalize(glm::cross(side, forward));

  std::vector<Ring> rings;
  rings.reserve(sections.size());
  for (const KyPipeSection& section : sections) {
    top -= (forward + section.forward) * glm::dot(top, section.forward) /
           (1 + glm::dot(forward, section.forward));
    forward = section.forward;
    rings.push_back({section, top});
  }
  return rings;
}

class Tube {
 public:
  Tube(KySolids::Surface& surface, int sides) : surface_(surface), sides_(sides) {
    const KyVec2d step(std::cos(2 * kPi / sides), std::sin(2 * kPi / sides));
    for (KyVec2d corner(1, 0); circle_.size() < sides_;) {
      circle_.push_back(corner);
      corner = step * corner.x + KyVec2d(-step.y, step.x) * corner.y;
    }
  }

  // The outside, or with a `thickness` the inside.
  void AddWall(const std::vector<Ring>& rings, double thickness, const KyColor3& color) {
    const bool inside = thickness > 0;
    std::optional<std::uint32_t> previous;
    for (const Ring& ring : rings) {
      const std::uint32_t first = AddCorners(ring, thickness, color, inside ? -1 : 1, 0);
      if (previous) Join(*previous, first, inside);
      previous = first;
    }
  }

  // A lid, or with a `thickness` the cut through the wall. `facing` is 1 for forward and -1 for back.
  void AddEnd(const Ring& ring, double thickness, const KyColor3& color, double facing) {
    const std::uint32_t rim = AddCorners(ring, 0, color, 0, facing);
    if (thickness > 0) return Join(rim, AddCorners(ring, thickness, color, 0, facing), facing < 0);
    for (std::uint32_t i = rim + 1; i + 1 < rim + sides_; ++i) {
      facing > 0 ? surface_.AddTriangle(rim, i, i + 1) : surface_.AddTriangle(rim, i + 1, i);
    }
  }

 private:
  // Answers the first. Their normals are so much outward and so much forward.
  std::uint32_t AddCorners(const Ring& ring, double inset, const KyColor3& color, double outward,
                           double forward) {
    const KyVec3d right = glm::cross(ring.forward, ring.top);
    const double radius = std::max(ring.radius - inset, 0.0);
    std::uint32_t last = 0;
    for (const KyVec2d& corner : circle_) {
      const KyVec3d spoke = ring.top * corner.x + right * corner.y;
      last = surface_.AddVertex(ring.center + spoke * radius, spoke * outward + ring.forward * forward, color,
                                outward > 0);
    }
    return last + 1 - sides_;
  }

  void Join(std::uint32_t from, std::uint32_t to, bool insideOut) {
    if (insideOut) std::swap(from, to);
    for (std::uint32_t i = 0; i < sides_; ++i) {
      const std::uint32_t next = (i + 1) % sides_;
      surface_.AddQuad(from + i, from + next, to + next, to + i);
    }
  }

  KySolids::Surface& surface_;
  std::uint32_t sides_;
  std::vector<KyVec2d> circle_;
};

}  // namespace

void PaintTube(const KyPaint& paint, const std::vector<KyPipeSection>& sections,
               const KyPipeLineStyle3D& style) {
  const KyColor3 color = paint.Tint(style.GetColor());
  const std::vector<Ring> rings = Orient(sections);
  for (const Ring& ring : rings) paint.batch.Cover(ring.center, ring.radius);
  Tube tube(paint.batch.Get<KySolids>().SurfaceFor(color, style.IsUsingDepthTest()),
            std::clamp(style.GetSlice(), kFewestSides, kMostSides));

  // From the inside out, for when there is no depth to sort them.
  if (rings.front().center != rings.back().center) {
    const double thickness = Limited(style.GetThickness(), 0.0, style.GetRadius());
    if (thickness > 0) tube.AddWall(rings, thickness, Blend(color, {0, 0, 0, color.alpha}, kBoreShade));
    tube.AddEnd(rings.front(), thickness, color, -1);
    tube.AddEnd(rings.back(), thickness, color, 1);
  }
  tube.AddWall(rings, 0, color);
}

}  // namespace KyC
