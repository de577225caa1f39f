#pragma once

#include "engine/data/data_source.h"
#include "engine/data/feature_dataset.h"
#include "engine/data/network/network_dataset.h"

namespace KyC {

class KyDataEngineUtility {
 public:
  // Makes a network of that name from the polylines of `pipes` and gives it to the source, which stores it at
  // its first save. Null, with the reason reported, for a name that the source holds already, a source that
  // keeps no networks, closed pipes, or settings that make no sense (see KyNetworkSettings).
  static KyNetworkDataset* GeneratePipelineNetwork(KyDataSource& source, KyFeatureDataset& pipes,
                                                   const KyString& name, double horizontalTolerance,
                                                   double verticalTolerance, const KyString& directionField,
                                                   const KyString& costField, bool splitAtTees,
                                                   bool copyFields);
  // The same, with one tolerance across and, unless heights are ignored, up and down.
  static KyNetworkDataset* GeneratePipelineNetwork(KyDataSource& source, KyFeatureDataset& pipes,
                                                   const KyString& name, bool ignoreHeights, double tolerance,
                                                   const KyString& directionField, const KyString& costField,
                                                   bool splitAtTees, bool copyFields);

 private:
  static KyNetworkDataset* Generate(KyDataSource& source, KyFeatureDataset& pipes, const std::string& name,
                                    const KyNetworkSettings& settings);
};

}  // namespace KyC
