#pragma once

#include <memory>
#include <vector>

#include "engine/data/feature_dataset.h"
#include "engine/data/network/network_record.h"
#include "engine/data/network/pipe_graph.h"

namespace KyC {

class KyNetworkDataset;

// One of a network's two tables. It is opened, closed and saved only with its network, and moves only
// with it.
class KyNetworkTable : public KyFeatureDataset {
 public:
  KyNetworkTable(const std::string& name, KyNetworkDataset& network);

  bool Open() override;
  bool Close() override;
  bool Save() override;

 private:
  KyNetworkDataset& network_;
};

// A pipe network: a table of nodes and one of edges, with the valves among the nodes. It is stored as
// those two tables and a record, all in one save.
class KyNetworkDataset : public KyDataset {
 public:
  KyNetworkDataset(const KyString& name, const KyNetworkRecord& record);
  KyNetworkDataset(const KyNetworkDataset&) = delete;
  KyNetworkDataset& operator=(const KyNetworkDataset&) = delete;
  ~KyNetworkDataset() override;

  Kind GetKind() const override { return Kind::kNetwork; }
  KyNetworkDataset* AsNetworkDataset() override { return this; }
  // The edges, which is what a layer over the network shows.
  KyFeatureStore* GetFeatures() override { return edges_->GetFeatures(); }
  KyRect2d GetBounds() const override { return edges_->GetBounds(); }

  bool IsOpened() const override { return edges_->IsOpened(); }
  bool Open() override;
  bool Close() override;
  bool Save() override;
  // A copy, tables and record, goes only to a GeoPackage, which is the one kind of file that holds several.
  bool SaveAs(const KyString& path) override;
  void MarkNew() override;
  void SetDataSource(KyDataSource* source) override;

  // Reads both tables from the store. False, with the reason reported, leaves it closed.
  bool Load(KyDataStore& store);

  KyFeatureDataset* GetNodeDataset() { return nodes_.get(); }
  KyFeatureDataset* GetEdgeDataset() { return edges_.get(); }

  // The analyses answer ids, of edges or of nodes; see PipeAnalyses. A closed network answers none.
  bool ConnexityAnalysis(int fromEdge, int toEdge, std::vector<int>& ids, bool followFlow, bool answerNodes);
  void TraceUpDownAnalysis(int edge, std::vector<int>& ids, bool upstream, bool includeStart,
                           bool answerNodes);
  void CloseValveAnalysis(int edge, std::vector<int>& nodes, std::vector<int>& valves, bool upstreamOnly,
                          bool includeCutOff);

  // False while it is closed.
  bool ClearValves();
  // The number of nodes made valves; 0, with the reason reported, for settings that make no sense. One
  // tolerance holds across and up and down.
  int GenerateValves(KyFeatureDataset& points, double tolerance, bool splitPipes, bool keepExisting,
                     double shortestPiece);
  int GenerateValves(KyFeatureDataset& points, double horizontalTolerance, double verticalTolerance,
                     bool splitPipes, bool keepExisting, double shortestPiece);

 private:
  // Forgets the graph whenever a table changes, whoever changed it.
  class Watcher : public KyFeatureObserver {
   public:
    explicit Watcher(KyNetworkDataset& network) : network_(network) {}
    void OnFeatureChanged(KyFeature&) override { network_.graph_.reset(); }
    void OnFeatureRemoved(KyFeature&) override { network_.graph_.reset(); }

   private:
    KyNetworkDataset& network_;
  };

  const KyPipeGraph* Graph();
  KyDataStore* GetStore() const;
  KySaveSet SaveSetOf(std::vector<KyTableChanges> tables) const;

  KyNetworkRecord record_;
  std::unique_ptr<KyPipeGraph> graph_;
  Watcher watcher_{*this};
  std::unique_ptr<KyNetworkTable> nodes_;
  std::unique_ptr<KyNetworkTable> edges_;
};

// Reads a network that a store lists; null, with the reason reported, if it cannot be read whole.
std::unique_ptr<KyDataset> ReadStoredNetwork(KyDataSource& source, const KyStoredDataset& stored);

}  // namespace KyC
