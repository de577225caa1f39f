#pragma once

#include "engine/feature/styles/point_styles.h"
#include "plugin/styles/style.h"

class KyAPointStyle3DAPI : public Wrapper<KyAPointStyle3DAPI, KyC::KyPointStyle3D, KyAStyle3DAPI> {
 public:
  using Wrapper::Wrapper;
  static void Declare(Names&) {}
};

class KyASimplePointStyle3DAPI
    : public Wrapper<KyASimplePointStyle3DAPI, KyC::KySimplePointStyle3D, KyAPointStyle3DAPI> {
 public:
  using Wrapper::Wrapper;
  static void Declare(Names& names);
};

class KyAIconPointStyle3DAPI
    : public Wrapper<KyAIconPointStyle3DAPI, KyC::KyIconPointStyle3D, KyAPointStyle3DAPI> {
 public:
  using Wrapper::Wrapper;
  static void Declare(Names& names);
};

class KyAMarkerStyle3DAPI
    : public Wrapper<KyAMarkerStyle3DAPI, KyC::KyMarkerStyle3D, KyAIconPointStyle3DAPI> {
 public:
  using Wrapper::Wrapper;
  static void Declare(Names& names);
};

class KyAModelPointStyle3DAPI
    : public Wrapper<KyAModelPointStyle3DAPI, KyC::KyModelPointStyle3D, KyAPointStyle3DAPI> {
 public:
  using Wrapper::Wrapper;
  static void Declare(Names&) {}
};

class KyAGeometryPointStyle3DAPI
    : public Wrapper<KyAGeometryPointStyle3DAPI, KyC::KyGeometryPointStyle3D, KyAPointStyle3DAPI> {
 public:
  using Wrapper::Wrapper;
  static void Declare(Names&) {}
};

template <>
struct FB::Marshal<KyC::KyPointStyle3D*> : MarshalPointer<KyAPointStyle3DAPI, &WrapStyle> {};
template <>
struct FB::Marshal<KyC::KyMarkerStyle3D*> : MarshalPointer<KyAMarkerStyle3DAPI> {};
