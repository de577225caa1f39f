#pragma once

#include "engine/feature/styles/polygon_styles.h"
#include "plugin/styles/line_styles.h"

class KyAPolygonStyle3DAPI : public Wrapper<KyAPolygonStyle3DAPI, KyC::KyPolygonStyle3D, KyAStyle3DAPI> {
 public:
  using Wrapper::Wrapper;
  static void Declare(Names& names);
};

class KyASimplePolygonStyle3DAPI
    : public Wrapper<KyASimplePolygonStyle3DAPI, KyC::KySimplePolygonStyle3D, KyAPolygonStyle3DAPI> {
 public:
  using Wrapper::Wrapper;
  static void Declare(Names& names);
};
