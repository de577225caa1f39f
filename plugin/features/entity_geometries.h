#pragma once

#include "engine/feature/geometry/model.h"
#include "plugin/features/geometry.h"

class KyAGeoEntityAPI : public Wrapper<KyAGeoEntityAPI, KyC::KyGeoEntity, KyAGeometryAPI> {
 public:
  using Wrapper::Wrapper;
  static void Declare(Names& names);
};

class KyAGeoModelAPI : public Wrapper<KyAGeoModelAPI, KyC::KyGeoModel, KyAGeoEntityAPI> {
 public:
  using Wrapper::Wrapper;
  static void Declare(Names& names);
};
