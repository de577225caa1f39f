/*
 * Gathers the places of one figure, derives the outline to show while it grows, and builds lines,
 * polygons and rings from places. A rectangle is held as two opposite corners, and its ring is
 * worked out from them.
 */
#include "engine/globe/pointer_shape.h"

namespace KyC {

bool KyPointerShape::Add(const KyPoint3d& place) {
  if (kind_ == KyShapeKind::kRectangle && places_.size() == 1) {
    const KyRect2d bounds = BoundsOf(places_.front(), place);
    if (bounds.Width() == 0 || bounds.Height() == 0) return false;
  }
  places_.push_back(place);
  return true;
}

bool KyPointerShape::CanEnd() const {
  return places_.size() >= (kind_ == KyShapeKind::kPolygon ? 3 : kind_ == KyShapeKind::kPolyline ? 2 : 1);
}

KyPath KyPointerShape::OutlineTo(const std::optional<KyPoint3d>& pointer) const {
  // With one corner set, the pointer stands in for the opposite one.
  if (kind_ == KyShapeKind::kRectangle && places_.size() == 1 && pointer)
    return RingOf(BoundsOf(places_.front(), *pointer));
  KyPath outline = places_;
  if (pointer && !places_.empty()) outline.push_back(*pointer);
  // CanBeRing sees the pointer's place too, not just those that clicks have set.
  return kind_ == KyShapeKind::kPolygon && CanBeRing(outline) ? Closed(std::move(outline)) : outline;
}

KyRect2d BoundsOf(const KyPoint3d& corner, const KyPoint3d& opposite) {
  // The order is left, top, right, bottom, with the larger y on top: corners (10, 40) and (20, 50)
  // give 10, 50, 20, 40.
  return {std::min(corner.x, opposite.x), std::max(corner.y, opposite.y), std::max(corner.x, opposite.x),
          std::min(corner.y, opposite.y)};
}

KyPath RingOf(const KyRect2d& bounds) {
  // The first corner comes again at the end to close the ring. Heights are dropped to 0.
  return {{bounds.left, bounds.top, 0},
          {bounds.right, bounds.top, 0},
          {bounds.right, bounds.bottom, 0},
          {bounds.left, bounds.bottom, 0},
          {bounds.left, bounds.top, 0}};
}

KyRef<KyGeoPolyline3D> MakePolyline(const KyPath& places) {
  auto line = MakeRef<KyGeoPolyline3D>();
  line->SetParts({places});
  return line;
}

KyRef<KyGeoPolygon3D> MakePolygon(const KyPath& places) {
  auto polygon = MakeRef<KyGeoPolygon3D>();
  polygon->SetParts({Closed(places)});
  return polygon;
}

}  // namespace KyC
