#pragma once

#include "engine/render/animation/animation_pages.h"
#include "plugin/binding/marshal_objects.h"

class KyAAnimationPage : public Wrapper<KyAAnimationPage, KyC::KyAnimationPage> {
 public:
  using Wrapper::Wrapper;
  static void Declare(Names& names);
};

class KyAAnimationPages : public Wrapper<KyAAnimationPages, KyC::KyAnimationPages> {
 public:
  using Wrapper::Wrapper;
  static void Declare(Names& names);
};

// Pages belong to their collections, which the scene or a script's wrapper owns.
template <>
struct FB::Marshal<KyC::KyAnimationPage*> : MarshalMember<KyAAnimationPage> {};
template <>
struct FB::Marshal<KyC::KyAnimationPages*> : MarshalMember<KyAAnimationPages> {};
