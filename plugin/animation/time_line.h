#pragma once

#include "engine/render/animation/ani_break_point.h"
#include "engine/render/animation/ani_time_line.h"
#include "plugin/binding/marshal_objects.h"

class KyAAniObjTimeLine : public Wrapper<KyAAniObjTimeLine, KyC::KyAniObjTimeLine> {
 public:
  using Wrapper::Wrapper;
  static void Declare(Names& names);
};

class KyAAniKeyFrame : public Wrapper<KyAAniKeyFrame, KyC::KyAniKeyFrame> {
 public:
  using Wrapper::Wrapper;
  static void Declare(Names& names);
};

class KyAAniBreakPoint : public Wrapper<KyAAniBreakPoint, KyC::KyAniBreakPoint> {
 public:
  using Wrapper::Wrapper;
  static void Declare(Names& names);
};

// Time lines belong to their pages, and key frames to their time lines.
template <>
struct FB::Marshal<KyC::KyAniObjTimeLine*> : MarshalMember<KyAAniObjTimeLine> {};
template <>
struct FB::Marshal<KyC::KyAniKeyFrame*> : MarshalMember<KyAAniKeyFrame> {};
