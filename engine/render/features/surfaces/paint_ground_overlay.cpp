/*
 * Spreads an image over the box of longitudes and latitudes around the overlay's first ring, level
 * at the ring's greatest height. The box is cut into a grid so that the sheet bends with the
 * globe. Points are numbered row by row from the north-west corner, and the triangles, positions
 * and image coordinates all rely on that numbering.
 */
#include "engine/render/features/image_textures.h"
#include "engine/render/features/surfaces/paint_surfaces.h"
#include "engine/render/features/surfaces/sheets.h"
#include "engine/render/shaders/ground_overlay.h"

namespace KyC {
namespace {

struct Image {
  struct Vertex {
    KySplitPosition position;
    glm::vec2 uv;
    glm::u8vec4 tint;
    // Must list the fields in their order; the split position takes the first two entries.
    static constexpr KyAttribute kAttributes[] = {{3}, {3}, {2}, {4, KyAttribute::kUnitByte}};
  };

  // Equal means the same texture object, not merely the same pixels.
  bool operator==(const Image&) const = default;
  bool IsAnimated() const { return false; }
  void Use(KyRenderArgs& args, const KyDrawState& state, float opacity) const {
    UseWorldShader(args, Shaders::ground_overlay, state, opacity).Set("image", *texture);
  }

  std::shared_ptr<KyTexture> texture;
};

// In degrees.
struct Bounds {
  KyVec2d northWest;
  KyVec2d size;
  double height;
};

// Those of the ring's places. Each step goes the short way, also over the date line; a ring that never leaves
// one meridian that way, as from -180 to 180, means the whole way round.
Bounds BoundsOf(const KyPath& ring) {
  double longitude = KyMath::WrapTo180(ring.front().x);
  KyVec3d least(INFINITY);
  KyVec3d greatest(-INFINITY);
  bool wentRound = false;
  for (const KyPoint3d& place : ring) {
    // From 170 to -170 the difference of -340 wraps to 20, so the longitude runs on to 190 and the
    // box is 20 degrees wide, not 340.
    longitude += KyMath::WrapTo180(KyMath::WrapTo180(place.x) - longitude);
    wentRound = wentRound || place.x != ring.front().x;
    const KyVec3d unwound(longitude, std::clamp(place.y, -90.0, 90.0), place.z);
    least = glm::min(least, unwound);
    greatest = glm::max(greatest, unwound);
  }
  const double width = least.x == greatest.x && wentRound ? 360 : std::min(greatest.x - least.x, 360.0);
  return {{least.x, greatest.y}, {width, greatest.y - least.y}, greatest.z};
}

// Worked out for each axis: 1 degree gives 32 cells, 0.1 degrees only 5 because of the smallest
// cell, and 360 degrees 180 because of the largest. A box without extent still gets one cell,
// which keeps the division by the cells valid.
glm::uvec2 CellsAcross(const KyVec2d& degrees) {
  constexpr double kUsualCells = 32;
  constexpr double kSmallestCell = 0.02;
  constexpr double kLargestCell = 2;
  const KyVec2d cell = glm::clamp(degrees / kUsualCells, kSmallestCell, kLargestCell);
  return glm::max(glm::ceil(degrees / cell), 1.0);
}

// For points in rows from the north.
KyTriangles GridTriangles(const glm::uvec2& cells) {
  KyTriangles triangles;
  for (std::uint32_t row = 0; row < cells.y; ++row) {
    for (std::uint32_t column = 0; column < cells.x; ++column) {
      // A row has one point more than it has cells. With 2 cells across, the first cell of the
      // second row has upper 3 and lower 6, which gives {3, 6, 7} and {3, 7, 4}, both
      // anticlockwise seen from above.
      const std::uint32_t upper = row * (cells.x + 1) + column;
      const std::uint32_t lower = upper + cells.x + 1;
      triangles.push_back({upper, lower, lower + 1});
      triangles.push_back({upper, lower + 1, upper + 1});
    }
  }
  return triangles;
}

}  // namespace

void PaintGroundOverlay(const KyPaint& paint, const KyGeoGroundOverlay& overlay) {
  // BoundsOf reads the first place, so there must be one.
  if (overlay.GetParts().empty() || overlay.GetParts().front().empty()) return;
  const Image image{KyImageTextures::Get(paint.args, overlay.GetImagePath(), KyTexture::Wrap::kNone)};
  if (!image.texture) return;

  const Bounds bounds = BoundsOf(overlay.GetParts().front());
  const glm::uvec2 cells = CellsAcross(bounds.size);
  // Column and row as fractions of the grid, from 0 to 1. With 2 by 2 cells, point 4 is in column
  // 1 of row 1, at (0.5, 0.5).
  const auto uvAt = [&](size_t i) { return KyVec2d(i % (cells.x + 1), i / (cells.x + 1)) / KyVec2d(cells); };
  KyPatch patch{KyChain(size_t{cells.x + 1} * (cells.y + 1)), GridTriangles(cells)};
  for (size_t i = 0; i < patch.points.size(); ++i) {
    const KyVec2d offset = uvAt(i) * bounds.size;
    // Rows count southwards, hence the minus for the latitude.
    patch.points[i] =
        paint.ToWorld({bounds.northWest.x + offset.x, bounds.northWest.y - offset.y, bounds.height});
  }
  const glm::u8vec4 tint = ToBytes(paint.Tint({}));
  KySheets<Image>::Add(paint.batch, image, KyPlacement(paint, false), patch, [&](size_t i) {
    return Image::Vertex{patch.points[i], uvAt(i), tint};
  });
}

}  // namespace KyC
