/*
 * Draws what an extrusion adds to a geometry: a pole and a second symbol for a point, walls and a
 * second line for a line, walls and a roof for a polygon. Multi-geometries are taken apart first,
 * and each member gets an Extruder of its own. Bodies reach from the resolved places up or down to
 * TopOf them, and tails lie at TopOf. As those heights are already absolute, they are painted
 * through a paint in absolute mode, which keeps the altitude mode from being applied twice.
 */
#include "engine/feature/geometry/multi_geometry.h"
#include "engine/render/features/lines/paint_lines.h"
#include "engine/render/features/surfaces/paint_polygon.h"
#include "engine/render/features/surfaces/paint_surfaces.h"
#include "engine/render/features/surfaces/walls.h"
#include "engine/render/features/symbols/paint_symbols.h"

namespace KyC {
namespace {

// A veil in the line's colour.
KySimplePolygonStyle3D WallStyleFor(const KyLineStyle3D& line) {
  constexpr float kOpacity = 0.6f;
  const auto* pipe = dynamic_cast<const KyPipeLineStyle3D*>(&line);
  // The cast is unchecked, so each line style other than a pipe must be a KySimpleLineStyle3D.
  KyColor3 color = pipe ? pipe->GetColor() : static_cast<const KySimpleLineStyle3D&>(line).GetLineColor();
  // Multiplies the line's own opacity: a line at 0.5 gets a wall at 0.3.
  color.alpha *= kOpacity;
  KySimplePolygonStyle3D wall;
  wall.SetFillColor(color);
  wall.SetOutlineVisible(false);
  wall.SetUsingDepthTest(line.IsUsingDepthTest());
  return wall;
}

// A thin line, in the colour of the dot if there is one.
KySimpleLineStyle3D PoleStyleFor(const KyPointStyle3D* point) {
  constexpr float kWidth = 1.5f;
  const auto* dot = dynamic_cast<const KySimplePointStyle3D*>(point);
  KySimpleLineStyle3D pole;
  pole.SetLineColor(dot ? dot->GetPointColor() : KyColor3());
  pole.SetLineWidth(kWidth);
  // Follows the point's setting, so that hills hide both or neither; without a style the test is
  // on.
  pole.SetUsingDepthTest(!point || point->IsUsingDepthTest());
  return pole;
}

// Paints the body and the tail of one geometry.
class Extruder {
 public:
  // The feature's own number in the extrude field wins; the style's fixed value serves where the
  // field yields none.
  Extruder(const KyPaint& head, const KyExtrudeStyle& extrusion)
      : head_(head),
        extrusion_(extrusion),
        value_(
            head.feature.GetFieldNumber(extrusion.GetExtrudeField()).value_or(extrusion.GetExtrudeValue())) {}

  // The type decides the static casts, so a geometry must report the type that it really is. Water
  // is extruded like a polygon, and types not listed get nothing.
  void Paint() const {
    if (!HasSomethingToShow()) return;
    const KyGeometry& geometry = head_.geometry;
    switch (geometry.GetType()) {
      using enum KyGeometry::Type;
      case kPoint:
      case kMarker:
        return ExtrudePoint(static_cast<const KyGeoPoint3D&>(geometry));
      case kPolyline:
        return ExtrudeLine(static_cast<const KyGeoPolyline3D&>(geometry));
      case kPolygon:
      case kWater:
        for (const KyRings& rings : RingsOf(static_cast<const KyGeoPolygon3D&>(geometry)))
          ExtrudeRings(rings);
        return;
      default:
        return;
    }
  }

 private:
  // With a value of 50, a place that resolves to a height of 120 gets its top at 50 if extruded to
  // an altitude, else at 170. A negative value then puts the top below the place.
  KyPoint3d TopOf(const KyPoint3d& place) const {
    const bool toAltitude = extrusion_.GetExtrudeType() == KyEExtrudeType::kToAltitude;
    return {place.x, place.y, toAltitude ? value_ : head_.Resolve(place).z + value_};
  }

  KyPath TopOf(KyPath path) const {
    for (KyPoint3d& place : path) place = TopOf(place);
    return path;
  }

  // A tail that has not moved would only flicker on the head.
  bool HasSomethingToShow() const {
    // One top that cannot be drawn rules out the whole extrusion. One place that moved is enough
    // to show it; if none did, it shows only in place of a hidden head.
    bool drawable = true;
    bool moved = false;
    head_.geometry.VisitPlaces([&](const KyPoint3d& place) {
      drawable = drawable && IsDrawable(TopOf(place));
      moved = moved || TopOf(place) != head_.Resolve(place);
    });
    return drawable && (moved || !extrusion_.IsHeadPartVisible());
  }

  // The part's own style if it is of that class, else the geometry's if that is. A highlight style beats
  // both.
  template <class Style>
  const Style* StyleOfPart(const KyStyle* own) const {
    // Null if neither style is of the class, which leaves the choice to the caller or to the
    // painter called next. In a tinted paint the highlight does not take precedence.
    const auto* ofHead = head_.StyleAs<Style>();
    const auto* ofPart = dynamic_cast<const Style*>(own);
    const bool highlighted = head_.feature.IsHighlight() && !head_.tinted;
    return ofPart && !(highlighted && ofHead) ? ofPart : ofHead;
  }

  KyPaint PaintOf(const KyGeometry& geometry, const KyStyle* style) const {
    return {head_.batch, head_.args, head_.feature, geometry, style, head_.tinted};
  }

  // For places whose heights are already absolute.
  KyPaint Aloft() const {
    // Lends nothing but its altitude mode. It is static so that it outlives the paints that are
    // made with it.
    static const KyGeoPolyline3D absolute = [] {
      KyGeoPolyline3D line;
      line.SetAltitudeMode(AltitudeMode::kAbsolute);
      return line;
    }();
    return PaintOf(absolute, nullptr);
  }

  // Changes a clone, so the feature's geometry keeps its places. The new mode must go with the new
  // heights: under the old one they would be resolved again.
  KyRef<KyGeometry> Tail() const {
    KyRef<KyGeometry> tail = head_.geometry.Clone();
    tail->MapPlaces([this](const KyPoint3d& place) { return TopOf(place); });
    tail->SetAltitudeMode(AltitudeMode::kAbsolute);
    return tail;
  }

  void ExtrudePoint(const KyGeoPoint3D& point) const {
    if (extrusion_.IsBodyPartVisible()) {
      const KyPath pole{head_.Resolve(point.GetPosition()), TopOf(point.GetPosition())};
      const KySimpleLineStyle3D derived = PoleStyleFor(head_.StyleAs<KyPointStyle3D>());
      // A body style that is not for lines counts as none.
      const auto* style = dynamic_cast<const KyLineStyle3D*>(extrusion_.GetBodyStyle());
      PaintPath(Aloft(), pole, false, style ? *style : derived);
    }
    if (!extrusion_.IsTailPartVisible()) return;
    // Held by name because the paint and the cast both refer to it until painting is done.
    const KyRef<KyGeometry> tail = Tail();
    PaintPoint(PaintOf(*tail, StyleOfPart<KyPointStyle3D>(extrusion_.GetTailStyle())),
               static_cast<const KyGeoPoint3D&>(*tail));
  }

  void ExtrudeLine(const KyGeoPolyline3D& line) const {
    if (extrusion_.IsBodyPartVisible()) {
      const KySimplePolygonStyle3D derived =
          WallStyleFor(head_.StyleOrDefault<KyLineStyle3D, KySimpleLineStyle3D>());
      const auto* style = dynamic_cast<const KySimplePolygonStyle3D*>(extrusion_.GetBodyStyle());
      for (const KyPath& part : line.GetParts()) Wall(part, KyWallKind::kOpen, style ? *style : derived);
    }
    if (!extrusion_.IsTailPartVisible()) return;
    const KyRef<KyGeometry> tail = Tail();
    PaintPolyline(PaintOf(*tail, StyleOfPart<KyLineStyle3D>(extrusion_.GetTailStyle())),
                  static_cast<const KyGeoPolyline3D&>(*tail));
  }

  // Takes a copy, because the rings are lifted in place for the roof. The walls come before that,
  // as they need the original places for their feet.
  void ExtrudeRings(KyRings rings) const {
    const auto styleOr = [this](const KyStyle* own) -> const KySimplePolygonStyle3D& {
      const auto* style = StyleOfPart<KySimplePolygonStyle3D>(own);
      return style ? *style : BuildingStyle();
    };
    for (size_t i = 0; i < rings.size() && extrusion_.IsBodyPartVisible(); ++i) {
      // The first ring is the outer one and those after it are holes, which tells PaintWall the
      // kind of wall.
      Wall(rings[i], i == 0 ? KyWallKind::kOuterRing : KyWallKind::kHole, styleOr(extrusion_.GetBodyStyle()));
    }
    if (!extrusion_.IsTailPartVisible()) return;
    for (KyPath& ring : rings) ring = TopOf(std::move(ring));
    PaintRoof(Aloft(), rings, styleOr(extrusion_.GetTailStyle()));
  }

  void Wall(const KyPath& path, KyWallKind kind, const KySimplePolygonStyle3D& style) const {
    // Foot and top come from the same path, so they match place by place. A single place spans no
    // wall.
    if (path.size() >= 2) PaintWall(Aloft(), ResolvePath(head_, path), TopOf(path), kind, style);
  }

  const KyPaint& head_;
  const KyExtrudeStyle& extrusion_;
  double value_;
};

}  // namespace

void PaintExtrusion(const KyPaint& paint, const KyExtrudeStyle& extrusion) {
  const auto* multi = dynamic_cast<const KyGeoMultiGeometry*>(&paint.geometry);
  if (!multi) return Extruder(paint, extrusion).Paint();
  for (const KyPart<KyGeometry>& member : multi->GetMembers()) {
    // A member without a style takes that of the geometry around it, through any depth of nesting.
    const KyStyle* style = member->GetStyle() ? member->GetStyle() : paint.style;
    PaintExtrusion({paint.batch, paint.args, paint.feature, *member.get(), style, paint.tinted}, extrusion);
  }
}

}  // namespace KyC
