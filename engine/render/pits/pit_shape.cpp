/*
 * Turns a pit's polygon into the shape that is cut and drawn. ShapeOf() has RimAlong() split each
 * side and lay it on the ground, then finds the bottom, and last the bounds and centre from the
 * finished rims.
 */
#include "engine/render/pits/pit_shape.h"

#include <algorithm>
#include <cmath>

namespace KyC {
namespace {

// Walls meet the ground at places no further apart than this, in metres, nor more of them on one side.
constexpr double kRimStep = 4;
constexpr int kMaxRimLinks = 32;

KyPath RimAlong(const KyPath& ring, const KyGroundHeight& heightAt) {
  KyPath rim;
  for (size_t i = 0; i < ring.size(); ++i) {
    const KyPoint3d& from = ring[i];
    const KyPoint3d& to = ring[(i + 1) % ring.size()];
    // A side of 10 m gets ceil(10 / 4) = 3 links; one of 200 m would need 50 and is held to 32,
    // about 6 m each. At least one link keeps every corner, even of a side without length.
    const int links = std::clamp(static_cast<int>(std::ceil(KyMath::DistanceBetween(from, to) / kRimStep)), 1,
                                 kMaxRimLinks);
    // The end of a side is left out, since the next side starts with it.
    for (int link = 0; link < links; ++link) {
      KyPoint3d place = KyMath::PlaceBetween(from, to, static_cast<double>(link) / links);
      place.z = heightAt(place);
      rim.push_back(place);
    }
  }
  return rim;
}

KyTileBounds BoundsOf(const std::vector<KyRings>& pieces) {
  // Inside out, so that the first place sets all four sides.
  KyTileBounds bounds{180, -180, 90, -90};
  for (const KyRings& rings : pieces) {
    for (const KyPoint3d& place : rings.front()) {
      bounds = {std::min(bounds.west, place.x), std::max(bounds.east, place.x),
                std::min(bounds.south, place.y), std::max(bounds.north, place.y)};
    }
  }
  return bounds;
}

}  // namespace

double KyPitShape::Depth() const {
  // Starting at the bottom keeps the depth from going below 0.
  double highest = bottom;
  for (const KyRings& rings : pieces) {
    for (const KyPath& rim : rings) {
      for (const KyPoint3d& place : rim) highest = std::max(highest, place.z);
    }
  }
  return highest - bottom;
}

KyPitShape ShapeOf(const KyGeoPit& pit, const KyGroundHeight& heightAt) {
  KyPitShape shape;
  if (!pit.GetPitPolygon()) return shape;
  double lowest = INFINITY;
  for (KyRings& rings : RingsOf(*pit.GetPitPolygon())) {
    for (KyPath& ring : rings) {
      ring = RimAlong(ring, heightAt);
      for (const KyPoint3d& place : ring) lowest = std::min(lowest, place.z);
    }
    shape.pieces.push_back(std::move(rings));
  }
  // The lowest place is taken over all pieces, so they share one bottom: with 95 m as the lowest
  // and a depth of 10 m, it lies at 85 m.
  shape.bottom = pit.IsPitDepthUsing() ? lowest - pit.GetPitDepth() : pit.GetPitBottomAlt();
  if (!std::isfinite(shape.bottom)) shape.pieces.clear();  // nothing to draw, nor to cut
  if (shape.IsEmpty()) return shape;
  shape.bounds = BoundsOf(shape.pieces);
  shape.center = {(shape.bounds.west + shape.bounds.east) / 2, (shape.bounds.south + shape.bounds.north) / 2,
                  0};
  shape.center.z = heightAt(shape.center);
  return shape;
}

}  // namespace KyC
