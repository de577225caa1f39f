#pragma once

#include "engine/feature/geometry/point.h"
#include "engine/feature/route.h"

namespace KyC {

// Whether the geometry plays, and has yet to reach the end of the route, which may be null.
bool IsTravelling(const KyGeometry& geometry, const KyRoute* route);

// A point that travels a route while it plays. Only a file can give it one.
class KyGeoDynamicPoint3D
    : public KyKind<KyGeoDynamicPoint3D, KyGeoPoint3D, KyGeometry::Type::kDynamicPoint> {
 public:
  // Moves the route with the point.
  void MapPlaces(const PlaceMapping& map) override {
    if (route_) GetRoute()->MapPlaces(map);
    KyGeoPoint3D::MapPlaces(map);
  }
  bool IsUnderWay() const override { return IsTravelling(*this, route_.get()); }
  KyRoute* GetRoute() const { return Lend(route_); }

  static void Fields(auto&& visit) {
    KyGeoPoint3D::Fields(visit);
    visit("route", &KyGeoDynamicPoint3D::route_);
  }

 private:
  KyPart<KyRoute> route_;
};

// The same for a marker.
class KyGeoDynamicMarker : public KyKind<KyGeoDynamicMarker, KyGeoMarker, KyGeometry::Type::kDynamicMarker> {
 public:
  void MapPlaces(const PlaceMapping& map) override {
    if (route_) GetRoute()->MapPlaces(map);
    KyGeoMarker::MapPlaces(map);
  }
  bool IsUnderWay() const override { return IsTravelling(*this, route_.get()); }
  KyRoute* GetRoute() const { return Lend(route_); }

  static void Fields(auto&& visit) {
    KyGeoMarker::Fields(visit);
    visit("route", &KyGeoDynamicMarker::route_);
  }

 private:
  KyPart<KyRoute> route_;
};

// Carries a geometry of any other kind along a route while it plays.
class KyGeoDynamicRoute : public KyKind<KyGeoDynamicRoute, KyGeometry, KyGeometry::Type::kDynamicRoute> {
 public:
  void VisitPlaces(const PlaceVisitor& visit) const override;
  void MapPlaces(const PlaceMapping& map) override;

  KyGeometry* GetActorGeometry() const { return Lend(actor_); }
  // Keeps a copy. Another dynamic route is refused.
  void SetActorGeometry(const KyGeometry* actor);

  bool IsUnderWay() const override { return IsTravelling(*this, route_.get()); }
  KyRoute* GetRoute() const { return Lend(route_); }
  void SetRoute(const KyRoute* part) { ReplaceByCopy(route_, part); }

  static void Fields(auto&& visit) {
    KyGeometry::Fields(visit);
    visit("route", &KyGeoDynamicRoute::route_);
  }

 private:
  KyPart<KyRoute> route_;
  KyPart<KyGeometry> actor_;
};

}  // namespace KyC
