/*
 * Describes a hole by its outline polygon and how far down it goes. Places, mapping and box are
 * all handed on to the polygon; without one, there are no places to visit, mapping does nothing
 * and the box is a default one.
 */
#pragma once

#include "engine/feature/geometry/polygon.h"

namespace KyC {

// A hole dug in the ground.
class KyGeoPit : public KyKind<KyGeoPit, KyGeometry, KyGeometry::Type::kPit> {
 public:
  void VisitPlaces(const PlaceVisitor& visit) const override {
    if (polygon_) polygon_->VisitPlaces(visit);
  }
  void MapPlaces(const PlaceMapping& map) override {
    if (polygon_) GetPitPolygon()->MapPlaces(map);
  }
  // Asks the polygon rather than using the base's box, which would treat the outline as a line of
  // places.
  KyGeoBBox GetGeoBBox() const override { return polygon_ ? polygon_->GetGeoBBox() : KyGeoBBox(); }

  KyGeoPolygon3D* GetPitPolygon() const { return Lend(polygon_); }
  void SetPitPolygonCopy(const KyGeoPolygon3D* polygon) { ReplaceByCopy(polygon_, polygon); }

  double GetPitDepth() const { return pitDepth_; }
  void SetPitDepth(double value) { Change(pitDepth_, value); }
  double GetPitBottomAlt() const { return pitBottomAlt_; }
  void SetPitBottomAlt(double value) { Change(pitBottomAlt_, value); }
  bool IsPitDepthUsing() const { return pitDepthUsing_; }
  void SetPitDepthUsing(bool value) { Change(pitDepthUsing_, value); }

  static void Fields(auto&& visit) {
    KyGeometry::Fields(visit);
    visit("pitDepth", &KyGeoPit::pitDepth_);
    visit("pitBottomAlt", &KyGeoPit::pitBottomAlt_);
    visit("pitDepthUsing", &KyGeoPit::pitDepthUsing_);
  }

 private:
  // Both this and the bottom's altitude are kept whichever is in use, so switching pitDepthUsing_
  // back brings the earlier value into force again.
  double pitDepth_ = 5;
  double pitBottomAlt_ = 0;
  bool pitDepthUsing_ = true;  // the depth, rather than the bottom's altitude
  KyPart<KyGeoPolygon3D> polygon_;
};

}  // namespace KyC
