#pragma once

#include "engine/feature/geometry/effects.h"
#include "plugin/features/entity_geometries.h"

class KyAGeoFXAPI : public Wrapper<KyAGeoFXAPI, KyC::KyGeoFX, KyAGeoEntityAPI> {
 public:
  using Wrapper::Wrapper;
  static void Declare(Names&) {}
};

class KyAGeoParticleAPI : public Wrapper<KyAGeoParticleAPI, KyC::KyGeoFXParticle, KyAGeoFXAPI> {
 public:
  using Wrapper::Wrapper;
  static void Declare(Names& names);
};

class KyAGeoSparkAPI : public Wrapper<KyAGeoSparkAPI, KyC::KyGeoFXSpark, KyAGeoFXAPI> {
 public:
  using Wrapper::Wrapper;
  static void Declare(Names&) {}
};

class KyAGeoFountainAPI : public Wrapper<KyAGeoFountainAPI, KyC::KyGeoFountain, KyAGeoEntityAPI> {
 public:
  using Wrapper::Wrapper;
  static void Declare(Names& names);
};
