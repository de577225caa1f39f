#pragma once

#include "engine/feature/geometry/polyline.h"
#include "engine/feature/geometry/water.h"
#include "plugin/features/geometry.h"

class KyAGeoPolyline3DAPI : public Wrapper<KyAGeoPolyline3DAPI, KyC::KyGeoPolyline3D, KyAGeometryAPI> {
 public:
  using Wrapper::Wrapper;
  static void Declare(Names& names);
};

class KyAGeoPolygon3DAPI : public Wrapper<KyAGeoPolygon3DAPI, KyC::KyGeoPolygon3D, KyAGeometryAPI> {
 public:
  using Wrapper::Wrapper;
  static void Declare(Names& names);
};

class KyAGeoWaterAPI : public Wrapper<KyAGeoWaterAPI, KyC::KyGeoWater, KyAGeoPolygon3DAPI> {
 public:
  using Wrapper::Wrapper;
  static void Declare(Names& names);
};

template <>
struct FB::Marshal<KyC::KyGeoPolyline3D*> : MarshalPointer<KyAGeoPolyline3DAPI> {};
template <>
struct FB::Marshal<KyC::KyGeoPolygon3D*> : MarshalPointer<KyAGeoPolygon3DAPI> {};
template <>
struct FB::Marshal<KyC::KyGeoWater*> : MarshalPointer<KyAGeoWaterAPI> {};
