/*
 * Declares the script wrappers for routes and their points; routes are marshalled by pointer and
 * points by copy, so a script's point is separate from the engine's.
 */
#pragma once

#include "engine/feature/route.h"
#include "plugin/binding/marshal_objects.h"

class KyARouteAPI : public Wrapper<KyARouteAPI, KyC::KyRoute> {
 public:
  using Wrapper::Wrapper;
  static void Declare(Names& names);
};

class KyARoutePointAPI : public ValueWrapper<KyARoutePointAPI, KyC::KyRoutePoint> {
 public:
  using ValueWrapper::ValueWrapper;
  static void Declare(Names& names);
};

template <>
struct FB::Marshal<KyC::KyRoute*> : MarshalPointer<KyARouteAPI> {};
template <>
struct FB::Marshal<KyC::KyRoutePoint> : MarshalCopy<KyARoutePointAPI> {};
