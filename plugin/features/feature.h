#pragma once

#include "engine/feature/feature_folder.h"
#include "plugin/binding/marshal_objects.h"

class KyAFeatureAPI : public Wrapper<KyAFeatureAPI, KyC::KyFeature> {
 public:
  using Wrapper::Wrapper;
  static void Declare(Names& names);
};

class KyAFeatureFolderAPI : public Wrapper<KyAFeatureFolderAPI, KyC::KyFeatureFolder, KyAFeatureAPI> {
 public:
  using Wrapper::Wrapper;
  static void Declare(Names& names);
};

// A snapshot of some features, each of which it keeps alive.
class KyAFeaturesAPI : public ValueWrapper<KyAFeaturesAPI, KyC::KyFeatureArray> {
 public:
  using ValueWrapper::ValueWrapper;
  static void Declare(Names& names);
};

// A folder wrapper for a folder, else a feature wrapper.
FB::JSAPIPtr WrapFeature(const FB::BrowserHostPtr& host, Holder<KyC::KyFeature> feature);

template <>
struct FB::Marshal<KyC::KyFeature*> : MarshalPointer<KyAFeatureAPI, &WrapFeature> {};
// Scripts know a folder as a feature.
template <>
struct FB::Marshal<KyC::KyFeatureFolder*> : Marshal<KyC::KyFeature*> {};
template <>
struct FB::Marshal<KyC::KyFeatureArray> : MarshalCopy<KyAFeaturesAPI> {};
