#pragma once

#include "engine/render/weather/lat_lon_grid.h"
#include "plugin/binding/marshal_objects.h"

// Borrows the scene's grid of latitudes and longitudes.
class KyALatLonGrid : public Wrapper<KyALatLonGrid, KyC::KyLatLonGrid> {
 public:
  using Wrapper::Wrapper;
  static void Declare(Names& names);
};

template <>
struct FB::Marshal<KyC::KyLatLonGrid*> : MarshalMember<KyALatLonGrid> {};
