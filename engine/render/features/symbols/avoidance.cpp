#include "engine/render/features/symbols/avoidance.h"

#include <tuple>

#include "engine/render/features/symbols/screen_grid.h"

namespace KyC {
namespace {

// Symbols beyond the screen's edge take part too, so that little changes at the edge as the view pans.
constexpr float kMarginPixels = 256;
constexpr float kClearancePixels = 1;

struct Contender {
  std::int64_t feature;
  std::uint32_t batch;
  std::uint32_t symbol;
  KyPixelBox box;  // on the screen
};

// Full size within a kilometre, and half as large for each hundredfold distance. The same is in symbol.vert.
float ShrinkageAt(double depth) { return static_cast<float>(std::pow(std::max(depth / 1000, 1.0), -0.15)); }

// Whether the line of sight dips below the ground, and below both its ends. The same is in symbol.vert.
bool IsBehindEarth(const KyVec3d& eye, const KyVec3d& world) {
  constexpr double kRounding = 2;
  const KyVec3d sight = world - eye;
  const double lowest = -glm::dot(eye, sight) / glm::dot(sight, sight);
  if (!(lowest > 0 && lowest < 1)) return false;
  const double limit = std::min({kEarthRadius, glm::length(eye), glm::length(world)});
  return glm::length(eye + lowest * sight) < limit - kRounding;
}

std::optional<KyPixelBox> BoxOnScreen(const KyView& view, const KyPixelBox& area, const KyAnchor& anchor,
                                      const KyPixelBox& box) {
  const std::optional<KyVec2d> projected = view.Project(anchor.world);
  if (!projected || !area.Overlaps({*projected, *projected}) || IsBehindEarth(view.eye, anchor.world)) {
    return std::nullopt;
  }
  const auto scale = [&](bool shrinks) {
    return shrinks ? ShrinkageAt(glm::dot(anchor.world - view.eye, view.forward)) : 1;
  };
  const glm::vec2 origin = glm::vec2(*projected) + anchor.origin * scale(anchor.originShrinks);
  const float size = scale(anchor.shrinks);
  return KyPixelBox{origin + box.least * size, origin + box.greatest * size}.Grown(kClearancePixels);
}

// Those of one layer's batches that are in view, in the order in which they choose.
std::vector<Contender> LineUp(const KyView& view, const KyPixelBox& area,
                              const std::vector<KyAvoiders*>& batches) {
  std::vector<Contender> contenders;
  for (std::uint32_t batch = 0; batch < batches.size(); ++batch) {
    const KyAvoiders& avoiders = *batches[batch];
    for (std::uint32_t symbol = 0; symbol < avoiders.claims.size(); ++symbol) {
      const KyAvoiders::Claim& claim = avoiders.claims[symbol];
      const auto box =
          BoxOnScreen(view, area, avoiders.symbols.GetAnchor(symbol), claim.box.value_or(KyPixelBox{}));
      if (box) contenders.push_back({claim.feature, batch, symbol, *box});
    }
  }
  std::sort(contenders.begin(), contenders.end(), [](const Contender& a, const Contender& b) {
    return std::tie(a.feature, a.symbol) < std::tie(b.feature, b.symbol);
  });
  return contenders;
}

void SettleLayer(KyRenderArgs& args, const KyPixelBox& area, const std::vector<KyAvoiders*>& batches,
                 KyScreenGrid& grid) {
  std::vector<std::vector<bool>> shown;
  shown.reserve(batches.size());
  for (const KyAvoiders* batch : batches) shown.emplace_back(batch->claims.size());
  for (const auto& [feature, batch, symbol, box] : LineUp(args.GetFrame().view, area, batches)) {
    const std::vector<KyAvoiders::Claim>& claims = batches[batch]->claims;
    const std::uint32_t leader = symbol - claims[symbol].besideAnIcon;
    shown[batch][symbol] = (leader == symbol || shown[batch][leader]) &&
                           (!claims[symbol].box || grid.Take(box, &claims[leader]));
  }
  for (size_t batch = 0; batch < batches.size(); ++batch) {
    batches[batch]->symbols.Show(args.GetRenderDevice().GetContext(), shown[batch]);
  }
}

}  // namespace

void KyAvoidance::Settle(KyRenderArgs& args) {
  if (enlisted_.empty()) return;
  const KyPixelBox area = KyPixelBox{{0, 0}, args.GetFrame().view.size}.Grown(kMarginPixels);
  KyScreenGrid grid(area);
  while (!enlisted_.empty()) {
    const auto first = std::find_if(enlisted_.begin(), enlisted_.end(), [&](const KyAvoiders* batch) {
      return batch->layer == enlisted_.back()->layer;
    });
    SettleLayer(args, area, {first, enlisted_.end()}, grid);
    enlisted_.erase(first, enlisted_.end());
  }
}

}  // namespace KyC
