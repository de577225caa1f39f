#pragma once

#include "plugin/features/feature.h"
#include "plugin/scene/layer.h"

// What a pick found. The feature is kept alive; the layer is not, and reads as null once it is removed.
struct SelectResult {
  KyC::KyRef<KyC::KyFeature> feature;
  KyC::KyHandle<KyC::KyLayer> layer;
};

struct HitTestResult : SelectResult {
  KyC::KyPoint3d point;  // longitude, latitude and height of the hit
};

class KyASelectResultAPI : public ValueWrapper<KyASelectResultAPI, SelectResult> {
 public:
  using ValueWrapper::ValueWrapper;
  static void Declare(Names& names);
};

class KyAHitTestResultAPI : public ValueWrapper<KyAHitTestResultAPI, HitTestResult> {
 public:
  using ValueWrapper::ValueWrapper;
  static void Declare(Names& names);
};

template <>
struct FB::Marshal<SelectResult> : MarshalCopy<KyASelectResultAPI> {};
template <>
struct FB::Marshal<HitTestResult> : MarshalCopy<KyAHitTestResultAPI> {};
