/*
 * Draws a growing figure with two features, a line with dotted vertices and a fill, that are made
 * once and reused. Show hands both the same outline and then puts them in the sketch layer or
 * takes them out; Hide takes both out. The destructor hides too, so the layer must outlive the
 * band.
 */
#include "engine/globe/rubber_band.h"

#include "engine/feature/styles/polygon_styles.h"

namespace KyC {
namespace {

// Bright on imagery, water and the dark alike.
constexpr KyColor3 kBand{1, 0.25f, 0.55f};
constexpr KyColor3 kArea{1, 0.25f, 0.55f, 0.25f};
constexpr KyColor3 kCorner{1, 1, 1};
constexpr float kBandWidth = 3;
constexpr float kCornerSize = 9;

KyRef<KyFeature> BandFeature() {
  KySimplePointStyle3D corner;
  corner.SetPointColor(kCorner);
  corner.SetPointSize(kCornerSize);
  auto style = std::make_unique<KySimpleLineStyle3D>();
  style->SetLineColor(kBand);
  style->SetLineWidth(kBandWidth);
  style->SetVertexVisible(true);
  style->SetVertexStyle(&corner);
  auto line = MakeRef<KyGeoPolyline3D>();
  line->SetStyleDirectly(std::move(style));
  auto feature = MakeRef<KyFeature>();
  feature->SetGeometryDirectly(line);
  return feature;
}

KyRef<KyFeature> FillFeature() {
  auto style = std::make_unique<KySimplePolygonStyle3D>();
  style->SetFillColor(kArea);
  // The line feature draws the edge, so the fill needs none of its own.
  style->SetOutlineVisible(false);
  auto polygon = MakeRef<KyGeoPolygon3D>();
  polygon->SetStyleDirectly(std::move(style));
  auto feature = MakeRef<KyFeature>();
  feature->SetGeometryDirectly(polygon);
  return feature;
}

}  // namespace

KyRubberBand::KyRubberBand(KyLayer& sketch) : sketch_(sketch), line_(BandFeature()), fill_(FillFeature()) {}

void KyRubberBand::Show(const KyPointerShape& shape, const std::optional<KyPoint3d>& pointer) {
  const bool area = shape.GetKind() == KyShapeKind::kPolygon || shape.GetKind() == KyShapeKind::kRectangle;
  Show(shape.OutlineTo(pointer), area);
}

void KyRubberBand::Show(const KyPath& outline, bool area, AltitudeMode altitude) {
  // The altitude mode goes to the line alone; the fill keeps the one it has.
  line_->GetGeometry()->SetAltitudeMode(altitude);
  // The casts hold because BandFeature and FillFeature give these features a polyline and a
  // polygon.
  static_cast<KyPartedGeometry*>(line_->GetGeometry())->SetParts({outline});
  static_cast<KyPartedGeometry*>(fill_->GetGeometry())->SetParts({outline});
  Put(fill_, area && CanBeRing(outline));
  Put(line_, !outline.empty());
}

void KyRubberBand::Hide() {
  Put(fill_, false);
  Put(line_, false);
}

// The feature's own store tells whether it is in the layer, so repeated calls with the same
// `shown` change nothing, and a feature is not added twice.
void PutInLayer(KyLayer& layer, const KyRef<KyFeature>& feature, bool shown) {
  KyFeatureStore& store = *layer.GetFeatures();
  const bool there = feature->GetStore() == &store;
  if (shown && !there) store.AddFeature(feature);
  if (!shown && there) store.RemoveFeatureByID(feature->GetID());
}

}  // namespace KyC
