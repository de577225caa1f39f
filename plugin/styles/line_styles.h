#pragma once

#include "engine/feature/styles/line_styles.h"
#include "plugin/styles/point_styles.h"

class KyALineStyle3DAPI : public Wrapper<KyALineStyle3DAPI, KyC::KyLineStyle3D, KyAStyle3DAPI> {
 public:
  using Wrapper::Wrapper;
  static void Declare(Names& names);
};

class KyASimpleLineStyle3DAPI
    : public Wrapper<KyASimpleLineStyle3DAPI, KyC::KySimpleLineStyle3D, KyALineStyle3DAPI> {
 public:
  using Wrapper::Wrapper;
  static void Declare(Names& names);
};

class KyAPipeLineStyle3DAPI
    : public Wrapper<KyAPipeLineStyle3DAPI, KyC::KyPipeLineStyle3D, KyALineStyle3DAPI> {
 public:
  using Wrapper::Wrapper;
  static void Declare(Names& names);
};

class KyAPipeJointParamAPI : public Wrapper<KyAPipeJointParamAPI, KyC::KyPipeJointParam> {
 public:
  using Wrapper::Wrapper;
  static void Declare(Names& names);
};

template <>
struct FB::Marshal<KyC::KyLineStyle3D*> : MarshalPointer<KyALineStyle3DAPI, &WrapStyle> {};
template <>
struct FB::Marshal<KyC::KyPipeLineStyle3D*> : MarshalPointer<KyAPipeLineStyle3DAPI, &WrapStyle> {};
template <>
struct FB::Marshal<KyC::KyPipeJointParam*> : MarshalPointer<KyAPipeJointParamAPI> {};
