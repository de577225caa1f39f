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

// A geometry's part crosses as a point list.
template <>
struct FB::Marshal<std::vector<KyC::KyPoint3d>> : MarshalCopy<KyAPoint3dsAPI> {
  static std::vector<KyC::KyPoint3d> Read(const variant& value) {
    Engine points;
    const int count = Pointer::Peek(value)->CopyPointsTo(points);
    return {points.GetData(), points.GetData() + count};
  }
  static variant Write(const std::vector<KyC::KyPoint3d>& part, const BrowserHostPtr& host) {
    Engine points;
    points.InsertAt(0, part.data(), static_cast<int>(part.size()));
    return MarshalCopy::Write(points, host);
  }
};
