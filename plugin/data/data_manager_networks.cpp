#include "engine/data/network/data_engine_utility.h"
#include "plugin/binding/text.h"
#include "plugin/data/data_manager.h"
#include "plugin/data/data_source.h"
#include "plugin/data/network_dataset.h"

namespace {

using Utility = KyC::KyDataEngineUtility;
using Text = const KyC::KyString&;

// Pipes come only from a table of features.
KyC::KyFeatureDataset* PipesOf(KyC::KyDataset* dataset) {
  return dataset ? dataset->AsFeatureDataset() : nullptr;
}

KyC::KyNetworkDataset* Generate1(KyADataManagerAPI&, KyC::KyDataSource* source, KyC::KyDataset* dataset,
                                 Text name, double horizontalTolerance, double verticalTolerance,
                                 Text directionField, Text costField, bool splitAtTees, bool copyFields) {
  KyC::KyFeatureDataset* pipes = PipesOf(dataset);
  if (!source || !pipes) return nullptr;
  return Utility::GeneratePipelineNetwork(*source, *pipes, name, horizontalTolerance, verticalTolerance,
                                          directionField, costField, splitAtTees, copyFields);
}

KyC::KyNetworkDataset* Generate2(KyADataManagerAPI&, KyC::KyDataSource* source, KyC::KyDataset* dataset,
                                 Text name, bool ignoreHeights, double tolerance, Text directionField,
                                 Text costField, bool splitAtTees, bool copyFields) {
  KyC::KyFeatureDataset* pipes = PipesOf(dataset);
  if (!source || !pipes) return nullptr;
  return Utility::GeneratePipelineNetwork(*source, *pipes, name, ignoreHeights, tolerance, directionField,
                                          costField, splitAtTees, copyFields);
}

}  // namespace

// They need no data manager: the source and the pipes are all they use.
void KyADataManagerAPI::DeclareNetworks(Names& names) {
  names.Method("GeneratePipelineNetwork1", &Generate1).Method("GeneratePipelineNetwork2", &Generate2);
}
