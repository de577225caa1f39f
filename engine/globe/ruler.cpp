/*
 * Keeps the state of one measurement and shows it. Calls that change places, pointer or settings
 * end in Redraw, which has the derived ruler turn the measured path into a figure and then updates
 * the band and the label. Add begins or extends a measurement, PointAt moves its loose end, and
 * Finish fixes it until the next Add or a Clear.
 */
#include "engine/globe/ruler.h"

#include "engine/feature/geometry/point.h"

namespace KyC {
namespace {

// White on a dark halo, so that it reads over imagery, water and the dark alike, and in front of all.
KyRef<KyFeature> LabelFeature() {
  auto text = std::make_unique<KyTextStyle>();
  text->SetAlign(KyTextStyle::kAbove);
  text->SetBold(true);
  text->SetFontSize(16);
  auto style = std::make_unique<KyMarkerStyle3D>();
  style->SetIconVisible(false);
  style->SetTextAvoidance(false);
  style->SetUsingDepthTest(false);
  style->SetTextStyleDirectly(std::move(text));
  auto marker = MakeRef<KyGeoMarker>();
  marker->SetStyleDirectly(std::move(style));
  auto feature = MakeRef<KyFeature>();
  feature->SetGeometryDirectly(marker);
  return feature;
}

}  // namespace

KyRuler::KyRuler(const KyTerrains& terrains, KyLayer& sketch)
    : terrains_(terrains), sketch_(sketch), band_(sketch), label_(LabelFeature()) {}

// Redraw would not do here: the derived ruler, whose Draw it may call, is gone by now. The band
// takes out its own features when it is destroyed.
KyRuler::~KyRuler() { PutInLayer(sketch_, label_, false); }

void KyRuler::SetSpaceMeasure(unsigned char space) {
  Change(spaceMeasure_, space ? 1 : 0);
  Redraw();
}

void KyRuler::SetValueMode(int mode) {
  Change(valueMode_, mode);
  Redraw();
}

void KyRuler::Clear() {
  places_.clear();
  pointer_.reset();
  finished_ = false;
  Redraw();
  Changed();
}

void KyRuler::Add(const KyPoint3d& place) {
  // Clear also resets finished_, so the place added next counts as the first of a live
  // measurement.
  if (finished_) Clear();
  places_.push_back(place);
  Redraw();
}

void KyRuler::RemoveLast() {
  if (!places_.empty()) places_.pop_back();
  Redraw();
}

void KyRuler::PointAt(const std::optional<KyPoint3d>& place) {
  pointer_ = place;
  Redraw();
}

void KyRuler::Finish() {
  finished_ = true;
  pointer_.reset();
  Redraw();
}

KyPath KyRuler::Measured() const {
  KyPath measured = places_;
  // A pointer that moves before the first place or after Finish is stored but left out.
  if (pointer_ && IsMeasuring()) measured.push_back(*pointer_);
  return measured;
}

void KyRuler::Redraw() {
  const KyPath measured = Measured();
  if (measured.empty()) {
    band_.Hide();
    return PutInLayer(sketch_, label_, false);
  }
  const Figure figure = Draw(measured);
  band_.Show(figure.outline, figure.area, figure.altitude);
  auto& marker = static_cast<KyGeoMarker&>(*label_->GetGeometry());
  marker.SetAltitudeMode(figure.altitude);
  marker.SetPosition(figure.readingAt);
  marker.SetText(figure.reading);
  // One place has nothing to read yet. The pointer counts, so the label appears with one click and
  // a hover.
  PutInLayer(sketch_, label_, measured.size() > 1);
}

}  // namespace KyC
