#include "plugin/data/network_dataset.h"

#include "plugin/data/close_valve_result.h"

namespace {

using Network = KyC::KyNetworkDataset;
using Dataset = KyC::KyDataset;

std::optional<std::vector<int>> Connexity(Network& network, int fromEdge, int toEdge, bool followFlow,
                                          bool answerNodes) {
  std::vector<int> ids;
  if (!network.ConnexityAnalysis(fromEdge, toEdge, ids, followFlow, answerNodes)) return std::nullopt;
  return ids;
}

std::vector<int> Trace(Network& network, int edge, bool upstream, bool includeStart, bool answerNodes) {
  std::vector<int> ids;
  network.TraceUpDownAnalysis(edge, ids, upstream, includeStart, answerNodes);
  return ids;
}

KyCloseValveResult CloseValves(Network& network, int edge, bool upstreamOnly, bool includeCutOff) {
  KyCloseValveResult result;
  network.CloseValveAnalysis(edge, result.nodes, result.valves, upstreamOnly, includeCutOff);
  return result;
}

// Valves come only from a table of features.
KyC::KyFeatureDataset* PointsOf(Dataset* source) { return source ? source->AsFeatureDataset() : nullptr; }

int GenerateValves1(Network& network, Dataset* source, double tolerance, bool splitPipes, bool keepExisting,
                    double shortestPiece) {
  KyC::KyFeatureDataset* points = PointsOf(source);
  return points ? network.GenerateValves(*points, tolerance, splitPipes, keepExisting, shortestPiece) : 0;
}

int GenerateValves2(Network& network, Dataset* source, double horizontal, double vertical, bool splitPipes,
                    bool keepExisting, double shortestPiece) {
  KyC::KyFeatureDataset* points = PointsOf(source);
  return points
             ? network.GenerateValves(*points, horizontal, vertical, splitPipes, keepExisting, shortestPiece)
             : 0;
}

// The first flag says nothing.
int GenerateValves3(Network& network, Dataset* source, bool, double horizontal, double vertical,
                    bool splitPipes, bool keepExisting, double shortestPiece) {
  return GenerateValves2(network, source, horizontal, vertical, splitPipes, keepExisting, shortestPiece);
}

Dataset* GetNodeDataset(Network& network) { return network.GetNodeDataset(); }
Dataset* GetEdgeDataset(Network& network) { return network.GetEdgeDataset(); }

}  // namespace

void KyANetworkDatasetAPI::Declare(Names& names) {
  names.Method("ConnexityAnalysis", &Connexity)
      .Method("TraceUpDownAnalysis", &Trace)
      .Method("CloseValveAnalysis", &CloseValves)
      .Method("ClearValves", &Network::ClearValves)
      .Method("GenerateValves1", &GenerateValves1)
      .Method("GenerateValves2", &GenerateValves2)
      .Method("GenerateValves3", &GenerateValves3)
      .WriteIgnored("NodeDataset", &GetNodeDataset)
      .WriteIgnored("EdgeDataset", &GetEdgeDataset);
}
