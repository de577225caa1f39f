/*
 * Makes a pipe network from a dataset of polylines and hands it to a data source. Both public
 * overloads only pack their arguments into settings for Generate, which works in a fixed order:
 * look for a reason to refuse, make the empty network, give its two tables their columns, fill
 * them from the pipes, and let the source adopt it. A refusal is reported and answered with null
 * before any dataset is made, so nothing is added to the source.
 */
#include "engine/data/network/data_engine_utility.h"

#include <limits>

#include "engine/data/network/network_columns.h"
#include "platform/system.h"

namespace KyC {
namespace {

// Why the network cannot join the source, or nothing.
std::optional<std::string> RefusalOf(const KyDataSource& source, KyFeatureDataset& pipes,
                                     const std::string& name, const KyNetworkRecord& record) {
  if (name.empty()) return "a network needs a name";
  // One GeoJSON file holds one dataset, which may be a network.
  if (source.GetKind() == KyDataSource::Kind::kGeoJson && source.GetDatasetCount() > 0) {
    return "the GeoJSON file " + source.GetName().Bytes() + " holds a dataset already";
  }
  if (!pipes.GetFeatures()) return pipes.GetName().Bytes() + " is closed";
  // A network takes three names, its own and those of its two tables, and one that is taken is
  // enough to refuse it.
  for (const std::string& taken : {name, record.nodes, record.edges}) {
    if (source.FindTableNamed(taken)) {
      return source.GetName().Bytes() + " holds a dataset or table named " + taken + " already";
    }
  }
  return std::nullopt;
}

}  // namespace

KyNetworkDataset* KyDataEngineUtility::GeneratePipelineNetwork(
    KyDataSource& source, KyFeatureDataset& pipes, const KyString& name, double horizontalTolerance,
    double verticalTolerance, const KyString& directionField, const KyString& costField, bool splitAtTees,
    bool copyFields) {
  return Generate(source, pipes, name.Bytes(),
                  {horizontalTolerance, verticalTolerance, directionField.Bytes(), costField.Bytes(),
                   splitAtTees, copyFields});
}

KyNetworkDataset* KyDataEngineUtility::GeneratePipelineNetwork(
    KyDataSource& source, KyFeatureDataset& pipes, const KyString& name, bool ignoreHeights, double tolerance,
    const KyString& directionField, const KyString& costField, bool splitAtTees, bool copyFields) {
  // NaN stays NaN, so that it is refused.
  const double vertical =
      ignoreHeights && !std::isnan(tolerance) ? std::numeric_limits<double>::infinity() : tolerance;
  // An infinite vertical tolerance lets any difference in height pass: a tolerance of 0.5 becomes
  // 0.5 across and infinity up and down, or 0.5 for both when heights count.
  return Generate(source, pipes, name.Bytes(),
                  {tolerance, vertical, directionField.Bytes(), costField.Bytes(), splitAtTees, copyFields});
}

KyNetworkDataset* KyDataEngineUtility::Generate(KyDataSource& source, KyFeatureDataset& pipes,
                                                const std::string& name, const KyNetworkSettings& settings) {
  const KyNetworkRecord record = KyNetworkRecord::For(name, settings);
  std::optional<std::string> refusal = RefusalOf(source, pipes, name, record);
  // The first reason found is the one reported. The pipes' fields are looked at only once the
  // pipes are known to be open.
  if (!refusal) refusal = CheckNetworkSettings(settings, pipes.GetFieldTable());
  if (refusal) {
    Platform::Report("cannot make the network " + name + ": " + *refusal);
    return nullptr;
  }
  // Until the source adopts it, the network belongs to this pointer, so an exception while it is
  // filled frees it and the source never holds half a network.
  auto network = std::make_unique<KyNetworkDataset>(name, record);
  network->SetDataSource(&source);
  // Before it is filled: what is new is written whole, so its features need not be noted one by one.
  network->MarkNew();
  for (const KyFieldAttr& field : NetworkColumns::NodeFields()) network->GetNodeDataset()->AddField(field);
  for (const KyFieldAttr& field : EdgeFieldsFor(settings, pipes.GetFieldTable())) {
    network->GetEdgeDataset()->AddField(field);
  }
  BuildPipeNetwork(*pipes.GetFeatures(), settings, *network->GetNodeDataset()->GetFeatures(),
                   *network->GetEdgeDataset()->GetFeatures());
  // Ownership passes to the source here; the caller gets a pointer that it must not delete.
  return static_cast<KyNetworkDataset*>(&source.Adopt(std::move(network)));
}

}  // namespace KyC
