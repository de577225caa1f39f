#pragma once

#include "engine/feature/geometry/dynamic.h"
#include "engine/feature/geometry/multi_geometry.h"
#include "engine/feature/geometry/pit.h"
#include "plugin/features/geometry.h"

class KyAGeoPitAPI : public Wrapper<KyAGeoPitAPI, KyC::KyGeoPit, KyAGeometryAPI> {
 public:
  using Wrapper::Wrapper;
  static void Declare(Names& names);
};

// The pits that scripts are handed are the scene's own: a wrapper of one holds nothing once it is removed.
template <>
struct FB::Marshal<KyC::KyGeoPit*> : MarshalMember<KyAGeoPitAPI> {};

class KyAGeoGroundOverlayAPI
    : public Wrapper<KyAGeoGroundOverlayAPI, KyC::KyGeoGroundOverlay, KyAGeometryAPI> {
 public:
  using Wrapper::Wrapper;
  static void Declare(Names&) {}
};

class KyAGeoMultiGeometryAPI
    : public Wrapper<KyAGeoMultiGeometryAPI, KyC::KyGeoMultiGeometry, KyAGeometryAPI> {
 public:
  using Wrapper::Wrapper;
  static void Declare(Names&) {}
};

class KyAGeoDynamicRouteAPI : public Wrapper<KyAGeoDynamicRouteAPI, KyC::KyGeoDynamicRoute, KyAGeometryAPI> {
 public:
  using Wrapper::Wrapper;
  static void Declare(Names& names);
};
