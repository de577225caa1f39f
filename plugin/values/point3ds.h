#pragma once

#include "engine/common/array.h"
#include "plugin/values/point3d.h"

// A list of points, from which paths and rings are made.
class KyAPoint3dsAPI : public ValueWrapper<KyAPoint3dsAPI, KyC::KyArray<KyC::KyPoint3d>> {
 public:
  using ValueWrapper::ValueWrapper;
  static void Declare(Names& names);

  // Replaces what `destination` holds, and answers the number of points.
  int CopyPointsTo(Engine& destination);
};

template <>
struct FB::Marshal<KyC::KyArray<KyC::KyPoint3d>> : MarshalCopy<KyAPoint3dsAPI> {};
