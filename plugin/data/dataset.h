#pragma once

#include "engine/data/feature_dataset.h"
#include "plugin/binding/marshal_objects.h"

// Borrows a dataset from its data source: it holds nothing once the dataset is removed or deleted.
class KyADatasetAPI : public Wrapper<KyADatasetAPI, KyC::KyDataset> {
 public:
  using Wrapper::Wrapper;
  static void Declare(Names& names);

 private:
  static void DeclareFeatures(Names& names);
  KyC::KyFeatureStore* GetFeatures() const { return Get() ? Get()->GetFeatures() : nullptr; }
  // The target of the names that only a table of features has.
  KyC::KyFeatureDataset* GetFeatureDataset() const { return Get() ? Get()->AsFeatureDataset() : nullptr; }
};

// The wrapper of the dataset's kind: a network's, or the plain one.
FB::JSAPIPtr WrapDataset(const FB::BrowserHostPtr& host, Holder<KyC::KyDataset> dataset);

template <>
struct FB::Marshal<KyC::KyDataset*> : MarshalPointer<KyADatasetAPI, &WrapDataset> {};
template <>
struct FB::Marshal<KyC::KyFeatureDataset*> : Marshal<KyC::KyDataset*> {};
