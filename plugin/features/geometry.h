#pragma once

#include "engine/feature/geometry/geometry.h"
#include "plugin/binding/marshal_objects.h"

class KyAGeometryAPI : public Wrapper<KyAGeometryAPI, KyC::KyGeometry> {
 public:
  using Wrapper::Wrapper;
  static void Declare(Names& names);
};

// A wrapper of the geometry's own kind; null for a kind that scripts are never handed.
FB::JSAPIPtr WrapGeometry(const FB::BrowserHostPtr& host, Holder<KyC::KyGeometry> geometry);

template <>
struct FB::Marshal<KyC::KyGeometry*> : MarshalPointer<KyAGeometryAPI, &WrapGeometry> {};
