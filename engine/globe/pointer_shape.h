#pragma once

#include "engine/common/rect2d.h"
#include "engine/feature/geometry/polygon.h"
#include "engine/feature/geometry/polyline.h"

namespace KyC {

// The figures that the pointer's tools make.
enum class KyShapeKind { kMarker, kPolyline, kPolygon, kRectangle };

// The places that clicks have set for one figure so far.
class KyPointerShape {
 public:
  explicit KyPointerShape(KyShapeKind kind) : kind_(kind) {}

  KyShapeKind GetKind() const { return kind_; }
  const KyPath& GetPlaces() const { return places_; }

  // False for a rectangle's second corner that would leave it without an area.
  bool Add(const KyPoint3d& place);
  void RemoveLast() { places_.pop_back(); }
  // Answers the places, and forgets them.
  KyPath Take() { return std::exchange(places_, {}); }

  // A marker and a rectangle end by themselves, with the click that makes them whole.
  bool EndsByItself() const { return kind_ == KyShapeKind::kMarker || kind_ == KyShapeKind::kRectangle; }
  bool IsWhole() const {
    return places_.size() == (kind_ == KyShapeKind::kMarker ? 1u : 2u) && EndsByItself();
  }
  // A double click ends a line of two places or more, and an area of three or more.
  bool CanEnd() const;

  // What the figure looks like with the pointer's place as its next: a line, closed round an area.
  KyPath OutlineTo(const std::optional<KyPoint3d>& pointer) const;

 private:
  KyShapeKind kind_;
  KyPath places_;
};

// North up, between two corners.
KyRect2d BoundsOf(const KyPoint3d& corner, const KyPoint3d& opposite);
KyPath RingOf(const KyRect2d& bounds);

KyRef<KyGeoPolyline3D> MakePolyline(const KyPath& places);
// A ring round the places, closed.
KyRef<KyGeoPolygon3D> MakePolygon(const KyPath& places);

}  // namespace KyC
