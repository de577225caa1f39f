#pragma once

#include "engine/feature/styles/style.h"
#include "plugin/binding/marshal_objects.h"

class KyAStyleAPI : public Wrapper<KyAStyleAPI, KyC::KyStyle> {
 public:
  using Wrapper::Wrapper;
  static void Declare(Names& names);
};

class KyAStyle3DAPI : public Wrapper<KyAStyle3DAPI, KyC::KyStyle3D, KyAStyleAPI> {
 public:
  using Wrapper::Wrapper;
  static void Declare(Names& names);
};

// A wrapper of the style's own kind.
FB::JSAPIPtr WrapStyle(const FB::BrowserHostPtr& host, Holder<KyC::KyStyle> style);

template <>
struct FB::Marshal<KyC::KyStyle*> : MarshalPointer<KyAStyleAPI, &WrapStyle> {};
