/*
 * Builds the ball and the cone by turning a profile about the vertical, each once on first use and
 * then shared by all callers.
 */
#include "engine/render/features/models/stock_models.h"

namespace KyC {
namespace {

constexpr std::uint32_t kSides = 20;
constexpr int kBallBands = 10;

// Both as outward and upward.
struct ProfilePoint {
  KyVec2d position;
  KyVec2d normal;
};

// Turns a profile, given from the bottom up, about the vertical.
KyModelPtr Revolve(const std::vector<ProfilePoint>& profile) {
  auto model = std::make_shared<KyModelData>();
  KyModelPart& part = model->parts.emplace_back();
  for (const auto& [position, normal] : profile) {
    const auto ring = static_cast<std::uint32_t>(part.vertices.size());
    for (std::uint32_t side = 0; side < kSides; ++side) {
      const double angle = 2 * kPi * side / kSides;
      const KyVec2d outward(std::cos(angle), std::sin(angle));
      part.vertices.push_back(
          {KyVec3d(outward * position.x, position.y), KyVec3d(outward * normal.x, normal.y)});
      model->Cover(part.vertices.back().position);
      // The first ring has none below it to join. Each later one is joined to the ring before by
      // two triangles a side, anticlockwise from outside, which holds only for a profile given
      // from the bottom up.
      if (ring == 0) continue;
      const std::uint32_t here = ring + side;
      const std::uint32_t next = ring + (side + 1) % kSides;
      part.indices.insert(part.indices.end(),
                          {here - kSides, next - kSides, next, here - kSides, next, here});
    }
  }
  return model;
}

std::vector<ProfilePoint> HalfCircle() {
  std::vector<ProfilePoint> profile;
  // Ten bands need eleven rings: band 0 is the bottom (0, -1), band 5 the equator (1, 0) and band
  // 10 the top.
  for (int band = 0; band <= kBallBands; ++band) {
    const double angle = kPi * band / kBallBands;
    const KyVec2d direction(std::sin(angle), -std::cos(angle));
    profile.push_back({direction, direction});
  }
  return profile;
}

}  // namespace

const KyModelPtr& GetBallModel() {
  static const KyModelPtr ball = Revolve(HalfCircle());
  return ball;
}

const KyModelPtr& GetConeModel() {
  const KyVec2d down(0, -1);
  // At right angles to the side, which runs by (-1, 2) from rim to tip.
  const KyVec2d slope(2, 1);
  // The rim appears twice, once with each normal, so that the edge between base and side stays
  // sharp. The band between the two has no area.
  static const KyModelPtr cone = Revolve({{{0, 0}, down}, {{1, 0}, down}, {{1, 0}, slope}, {{0, 2}, slope}});
  return cone;
}

}  // namespace KyC
