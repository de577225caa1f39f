#pragma once

#include "engine/feature/geometry/dynamic.h"
#include "plugin/features/geometry.h"

class KyAGeoPoint3DAPI : public Wrapper<KyAGeoPoint3DAPI, KyC::KyGeoPoint3D, KyAGeometryAPI> {
 public:
  using Wrapper::Wrapper;
  static void Declare(Names& names);
};

class KyAGeoMarkerAPI : public Wrapper<KyAGeoMarkerAPI, KyC::KyGeoMarker, KyAGeoPoint3DAPI> {
 public:
  using Wrapper::Wrapper;
  static void Declare(Names& names);
};

class KyAGeoDynamicPoint3DAPI
    : public Wrapper<KyAGeoDynamicPoint3DAPI, KyC::KyGeoDynamicPoint3D, KyAGeoPoint3DAPI> {
 public:
  using Wrapper::Wrapper;
  static void Declare(Names&) {}
};

class KyAGeoDynamicMarkerAPI
    : public Wrapper<KyAGeoDynamicMarkerAPI, KyC::KyGeoDynamicMarker, KyAGeoMarkerAPI> {
 public:
  using Wrapper::Wrapper;
  static void Declare(Names&) {}
};
