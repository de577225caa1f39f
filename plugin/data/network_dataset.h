#pragma once

#include "engine/data/network/network_dataset.h"
#include "plugin/data/dataset.h"

// Borrows a network from its data source, as the dataset wrapper does, and adds its analyses and valves.
class KyANetworkDatasetAPI : public Wrapper<KyANetworkDatasetAPI, KyC::KyNetworkDataset, KyADatasetAPI> {
 public:
  using Wrapper::Wrapper;
  static void Declare(Names& names);
};

template <>
struct FB::Marshal<KyC::KyNetworkDataset*> : MarshalPointer<KyANetworkDatasetAPI> {};
