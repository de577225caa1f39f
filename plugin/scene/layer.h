#pragma once

#include "engine/render/layers/layer.h"
#include "plugin/binding/marshal_objects.h"

// Borrows a layer from its scene.
class KyALayerAPI : public Wrapper<KyALayerAPI, KyC::KyLayer> {
 public:
  using Wrapper::Wrapper;
  static void Declare(Names& names);

 private:
  static void DeclareFeatures(Names& names);
  KyC::KyFeatureStore* GetFeatures() const { return Get() ? Get()->GetFeatures() : nullptr; }
};

template <>
struct FB::Marshal<KyC::KyLayer*> : MarshalPointer<KyALayerAPI> {};
