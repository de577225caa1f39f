#include "plugin/features/geometry.h"

#include "plugin/features/composite_geometries.h"
#include "plugin/features/effect_geometries.h"
#include "plugin/features/entity_geometries.h"
#include "plugin/features/parted_geometries.h"
#include "plugin/features/point_geometries.h"
#include "plugin/styles/extrude_style.h"
#include "plugin/styles/style.h"
#include "plugin/values/geo_bbox.h"
#include "plugin/values/point2d.h"
#include "plugin/values/point3d.h"
#include "plugin/values/rect2d.h"

namespace {

using Box = KyC::KyGeoBBox;
using Geometry = KyC::KyGeometry;

// Scripts give the turn about the vertical second, and pages rely on that.
void Rotate(Geometry& geometry, double east, double up, double north) { geometry.Rotate(east, north, up); }

template <auto kPoint>
auto PointOfBox(Geometry& geometry) {
  return (geometry.GetGeoBBox().*kPoint)();
}

}  // namespace

void KyAGeometryAPI::Declare(Names& names) {
  names.Method("MoveZ", &Geometry::MoveZ)
      .Method("MoveXY", &Geometry::MoveXY)
      .Method("Move", &Geometry::Move)
      .Method("Scale", &Geometry::Scale)
      .Method("Rotate", &Rotate)
      .Method("RePlay", &Geometry::RePlay)
      .Method("Play", &Geometry::Play)
      .Method("Stop", &Geometry::Stop)
      .Method("Clone", &Geometry::Clone)
      .WriteIgnored("Type", &Geometry::GetType)
      .WriteIgnored("ID", &Geometry::GetID)
      .Property("CustomID", &Geometry::GetCustomID, &Geometry::SetCustomID)
      .Property("StyleID", &Geometry::GetStyleID, &Geometry::SetStyleID)
      .Property("TimerInterval", &Geometry::GetTimerInterval, &Geometry::SetTimerInterval)
      .Property("RepeatCount", &Geometry::GetRepeatCount, &Geometry::SetRepeatCount)
      .Property("AltitudeMode", &Geometry::GetAltitudeMode, &Geometry::SetAltitudeMode)
      .Property("Style", &Geometry::GetStyle, &Geometry::SetStyleCopy)
      .Property("HighLightStyle", &Geometry::GetHighlightStyle, &Geometry::SetHighlightStyleCopy)
      .Property("ExtrudeStyle", &Geometry::GetExtrudeStyle, &Geometry::SetExtrudeStyleCopy)
      .WriteIgnored("GeoBBox", &Geometry::GetGeoBBox)
      .WriteIgnored("Bounds", &Geometry::GetGeoBounds)
      .WriteIgnored("GeoCenterPoint2d", &PointOfBox<&Box::GetCenterPoint2d>)
      .WriteIgnored("GeoCenterPoint", &PointOfBox<&Box::GetCenterPoint>)
      .WriteIgnored("GeoTopCenterPoint", &PointOfBox<&Box::GetTopCenterPoint>)
      .WriteIgnored("GeoBottomCenterPoint", &PointOfBox<&Box::GetBottomCenterPoint>);
}

FB::JSAPIPtr WrapGeometry(const FB::BrowserHostPtr& host, Holder<Geometry> geometry) {
  return WrapByKind<KyAGeoPoint3DAPI, KyAGeoMarkerAPI, KyAGeoPolyline3DAPI, KyAGeoPolygon3DAPI,
                    KyAGeoModelAPI, KyAGeoGroundOverlayAPI, KyAGeoDynamicPoint3DAPI, KyAGeoDynamicMarkerAPI,
                    KyAGeoDynamicRouteAPI, KyAGeoWaterAPI, KyAGeoParticleAPI, KyAGeoSparkAPI,
                    KyAGeoFountainAPI>(host, std::move(geometry));
}
