/*
 * Collects places from clicks until a figure is finished, then hands it on. Each click turns its
 * pixel into a place, adds it to shape_ and stretches the band to the pointer. Once the shape is
 * whole, or a double click ends it, Finish empties the shape, hides the band and passes the places
 * to Track or Draw. placedAt_ lets a double click tell whether its first click has already set a
 * place there.
 */
#include "engine/globe/shape_tool.h"

#include "engine/feature/geometry/point.h"
#include "engine/globe/snapping.h"

namespace KyC {
namespace {

// Keeps it shown until the next of its kind, and tells of it.
void Track(Ky3DScene& scene, KyShapeKind kind, const KyPath& places) {
  const KyRenderArgs& args = *scene.GetRenderArgs();
  switch (kind) {
    case KyShapeKind::kPolyline:
      scene.GetLastTrackedLine()->Show(places, false);
      return args.AnnounceTracked(*MakePolyline(places));
    case KyShapeKind::kPolygon:
      // The band gets a closed ring, while MakePolygon gets the places as they were set.
      scene.GetLastTrackedArea()->Show(Closed(places), true);
      return args.AnnounceTracked(*MakePolygon(places));
    case KyShapeKind::kRectangle: {
      // Reads two places unchecked, so a rectangle must not be finished with fewer.
      const KyRect2d bounds = BoundsOf(places[0], places[1]);
      scene.GetLastTrackedArea()->Show(RingOf(bounds), true);
      return args.AnnounceTracked(*MakePolygon(RingOf(bounds)), bounds, places[0], places[1]);
    }
    case KyShapeKind::kMarker:
      return;  // a marker is only drawn
  }
}

// The places are read without a check: a marker needs at least one, a rectangle two.
KyRef<KyGeometry> DrawnGeometry(KyShapeKind kind, const KyPath& places) {
  switch (kind) {
    case KyShapeKind::kMarker: {
      auto marker = MakeRef<KyGeoMarker>();
      marker->SetPosition(places.front());
      marker->SetStyleDirectly(std::make_unique<KyMarkerStyle3D>());
      return marker;
    }
    case KyShapeKind::kPolyline:
      return MakePolyline(places);
    case KyShapeKind::kPolygon:
      return MakePolygon(places);
    case KyShapeKind::kRectangle:
      return MakePolygon(RingOf(BoundsOf(places[0], places[1])));
  }
  return nullptr;
}

// A rectangle is named as a polygon, since DrawnGeometry makes it one.
const char* NameOf(KyShapeKind kind) {
  switch (kind) {
    case KyShapeKind::kMarker:
      return "Marker";
    case KyShapeKind::kPolyline:
      return "Polyline";
    case KyShapeKind::kPolygon:
    case KyShapeKind::kRectangle:
      return "Polygon";
  }
  return "";
}

void Draw(const Ky3DWindow& window, Ky3DScene& scene, KyShapeKind kind, const KyPath& places) {
  KyLayer* destination = scene.GetDestLayerFeatureAdd();
  // A destination layer that has no feature store counts as no destination.
  KyLayer& layer = destination && destination->GetFeatures() ? *destination : *scene.GetMemoryLayer();
  const KyRef<KyFeature> feature = MakeRef<KyFeature>();
  feature->SetGeometryDirectly(DrawnGeometry(kind, places));
  // A feature that the layer refuses is neither named, recorded in the history nor announced.
  if (!layer.GetFeatures()->AddFeature(feature)) return;
  // A rectangle whose feature has the ID 7 becomes "Polygon 7"; a marker also shows its name as
  // its text.
  const KyString name = KyString(NameOf(kind)) + " " + std::to_string(feature->GetID());
  feature->SetName(name);
  if (auto* marker = dynamic_cast<KyGeoMarker*>(feature->GetGeometry())) marker->SetText(name);
  scene.GetRenderArgs()->GetEditHistory().AddElem(&layer, feature.get(),
                                                  static_cast<int>(KyEEditType::kAdded));
  window.AnnounceDrawn(*feature);
}

}  // namespace

void KyShapeTool::OnClick(unsigned, const KyPoint2i& pixel) {
  // A click that sets no place leaves the shape and the band as they were.
  if (!Set(pixel)) return;
  if (shape_.IsWhole()) return Finish();
  ShowTo(pixel);
}

bool KyShapeTool::OnDoubleClick(unsigned flags, const KyPoint2i& pixel) {
  // The first click of the pair has set a place there already, unless it missed the ground.
  const bool repeated = placedAt_ && IsWithinClickSlack(*placedAt_, pixel);
  // placedAt_ outlives Finish, so when the first click of a pair has completed a figure, the
  // second does not start another on the same spot.
  if (shape_.EndsByItself()) {
    if (!repeated) OnClick(flags, pixel);
    return true;
  }
  // Lets the second click replace the first instead of adding a near twin: A, B, C becomes A, B,
  // C'. The shape can be empty here, since placedAt_ may stem from a figure already finished or
  // dropped.
  if (repeated && !shape_.GetPlaces().empty()) shape_.RemoveLast();
  Set(pixel);
  if (shape_.CanEnd()) {
    // Nothing of the tool is touched after this, because a listener may have replaced it.
    Finish();
  } else {
    ShowTo(pixel);
  }
  return true;
}

void KyShapeTool::OnHover(const KyPoint2i& pixel) {
  if (!shape_.GetPlaces().empty()) ShowTo(pixel);
}

bool KyShapeTool::OnKeyDown(Platform::Key key) {
  // With no figure begun, Escape is not taken.
  if (key != Platform::Key::kEscape || shape_.GetPlaces().empty()) return false;
  // Called only to empty the shape; the places it returns are dropped.
  shape_.Take();
  band_.Hide();
  return true;
}

std::optional<KyCursorType> KyShapeTool::GetCursor() const {
  if (shape_.GetKind() == KyShapeKind::kRectangle) return KyCursorType::kRectangle;
  return outcome_ == Outcome::kTrack ? KyCursorType::kTrack : KyCursorType::kDraw;
}

// On the picture as the person sees it, which the camera may have left since the last frame.
std::optional<KyPoint3d> KyShapeTool::PlaceAt(const KyPoint2i& pixel) {
  scene_.Render();
  if (scene_.GetRenderArgs()->IsSnapping()) {
    if (const std::optional<KyPoint3d> corner = SnapToCorner(scene_, pixel)) return corner;
  }
  const std::optional<KyVec3d> ground = scene_.GroundAt(pixel);
  if (!ground) return {};
  const KyPoint3d place = KyMath::ToPlace(*ground);
  // The terrain's height is left out, so a place on a hill has height 0; a snapped corner keeps
  // its own height.
  return KyPoint3d{place.x, place.y, 0};
}

bool KyShapeTool::Set(const KyPoint2i& pixel) {
  const std::optional<KyPoint3d> place = PlaceAt(pixel);
  if (!place || !shape_.Add(*place)) return false;
  // Changes only when a place was really set, which OnDoubleClick depends on.
  placedAt_ = pixel;
  return true;
}

// What is told comes last, since a listener may replace this tool.
void KyShapeTool::Finish() {
  // A local that stays valid even if a listener replaces the tool during the call below. The kind
  // is read from shape_ afterwards, so Take must leave it in place.
  const KyPath places = shape_.Take();
  band_.Hide();
  if (outcome_ == Outcome::kTrack) return Track(scene_, shape_.GetKind(), places);
  Draw(window_, scene_, shape_.GetKind(), places);
}

}  // namespace KyC
