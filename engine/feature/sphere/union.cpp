#include "engine/feature/sphere/union.h"

#include <boost/multiprecision/cpp_int.hpp>
#include <boost/polygon/polygon.hpp>
#include <glm/common.hpp>

#include <algorithm>

#include "engine/feature/sphere/ring.h"
#include "platform/saturate.h"
#include "platform/system.h"

// The union is taken on a grid of whole numbers, where it is exact.

// With the library's default, long double, it misses crossings of nearly parallel edges and then crashes.
template <>
struct boost::polygon::high_precision_type<int> {
  using type = multiprecision::number<multiprecision::cpp_rational_backend, multiprecision::et_off>;
};

template <>
int boost::polygon::convert_high_precision_type<int>(const high_precision_type<int>::type& value) {
  return (numerator(value) / denominator(value)).convert_to<int>();
}

namespace KyC {
namespace {

namespace bp = boost::polygon;
using GridPoint = bp::point_data<int>;
using GridRing = bp::polygon_data<int>;
using GridPolygon = bp::polygon_with_holes_data<int>;
using GridSet = bp::polygon_set_data<int>;

// A stereographic map round the patches, scaled so that they fill the grid.
class Grid {
 public:
  explicit Grid(const std::vector<KyPatch>& patches)
      : frame_(FrameAtMiddle(patches)),
        reach_(ReachOf(patches, frame_.up)),
        scale_(kHalfSize / std::tan(reach_ / 2)) {}

  // The map has no edge, and a ring must bound the smaller of its two sides.
  bool IsUsable() const { return reach_ < kMaxReach; }
  bool IsInsideOut(const KyPath& ring) const {
    return reach_ > kPi / 2 && KySphereRing(ring).Locate(-frame_.up) == KySphereRing::Side::kInside;
  }

  GridRing ToGrid(const KyPatch& patch) const {
    std::vector<GridPoint> corners;
    for (const KyVec3d& point : patch) {
      const double scale = scale_ / (1 + glm::dot(point, frame_.up));
      const auto along = [&](const KyVec3d& axis) {
        return Platform::Saturate<int>(std::round(glm::dot(point - frame_.up, axis) * scale));
      };
      corners.emplace_back(along(frame_.east), along(frame_.north));
    }
    return {corners.begin(), corners.end()};
  }

  KyPath ToPlaces(const auto& ring) const {
    KyPath places;
    for (const GridPoint& corner : ring) {
      const KyVec3d offset =
          (frame_.east * static_cast<double>(corner.x()) + frame_.north * static_cast<double>(corner.y())) /
          scale_;
      places.push_back(KyMath::ToPlace(2.0 * offset + frame_.up * (1 - glm::dot(offset, offset))));
    }
    return Closed(std::move(places));
  }

 private:
  static constexpr double kHalfSize = 1 << 28;
  static constexpr double kMaxReach = 0.75 * kPi;

  // The frame at the middle of the patches' bounds.
  static KyLocalFrame FrameAtMiddle(const std::vector<KyPatch>& patches) {
    KyVec3d least(1);
    KyVec3d greatest(-1);
    for (const KyPatch& patch : patches) {
      for (const KyVec3d& point : patch) {
        least = glm::min(least, point);
        greatest = glm::max(greatest, point);
      }
    }
    const KyPoint3d centre = KyMath::ToPlace(least + greatest);
    return KyMath::FrameAt(centre.x, centre.y);
  }

  // The widest angle between `up` and a point of the patches, and at least the sphere's tolerance.
  static double ReachOf(const std::vector<KyPatch>& patches, const KyVec3d& up) {
    double reach = kSphereTolerance;
    for (const KyPatch& patch : patches) {
      for (const KyVec3d& point : patch) reach = std::max(reach, KyMath::AngleBetween(up, point));
    }
    return reach;
  }

  KyLocalFrame frame_;
  double reach_;
  double scale_;
};

// By halves, so that the edges that lie inside are gone before they can all cross each other.
GridSet Unite(std::span<const KyPatch> patches, const Grid& grid) {
  constexpr size_t kFew = 24;
  // Rounding bends an edge where it is crossed. If the halves only met, a crack could open between them.
  constexpr size_t kOverlap = 2;
  GridSet united;
  if (patches.size() <= kFew) {
    for (const KyPatch& patch : patches) united.insert(grid.ToGrid(patch));
  } else {
    united = Unite(patches.first(patches.size() / 2 + kOverlap), grid);
    united.insert(Unite(patches.subspan(patches.size() / 2), grid));
  }
  united.clean();
  return united;
}

// Rounding leaves some that are a step or two of the grid wide.
bool IsSliver(const auto& ring) { return bp::area(ring) < 2 * bp::perimeter(ring); }

}  // namespace

std::vector<KyPath> UnitePatches(const std::vector<KyPatch>& patches) {
  const Grid grid(patches);
  std::vector<GridPolygon> polygons;
  if (grid.IsUsable()) Unite(patches, grid).get(polygons);
  std::erase_if(polygons, [](const GridPolygon& polygon) { return IsSliver(polygon); });
  // An island must come after the hole that it lies in.
  const auto extent = [](const GridPolygon& polygon) {
    return bp::area(GridRing(polygon.begin(), polygon.end()));
  };
  std::sort(polygons.begin(), polygons.end(),
            [&](const auto& a, const auto& b) { return extent(a) > extent(b); });

  std::vector<KyPath> rings;
  for (const GridPolygon& polygon : polygons) {
    rings.push_back(grid.ToPlaces(polygon));
    std::for_each(polygon.begin_holes(), polygon.end_holes(), [&](const GridRing& hole) {
      if (!IsSliver(hole)) rings.push_back(grid.ToPlaces(hole));
    });
  }
  if (grid.IsUsable() && (rings.empty() || !grid.IsInsideOut(rings[0]))) return rings;
  Platform::Report("the area would spread over most of the globe");
  return {};
}

}  // namespace KyC
