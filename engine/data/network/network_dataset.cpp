/*
 * Keeps the two feature tables of a pipe network as one dataset, which loads, closes and saves
 * them together and writes the record in the same save. Analyses run on a graph that is built from
 * the tables at the first question and dropped by the watcher when a table changes. A call to
 * open, close or save one table goes to the network, which then does the work on both. Analyses
 * and changes of valves need the network to be open.
 */
#include "engine/data/network/network_dataset.h"

#include <filesystem>

#include "engine/common/file.h"
#include "engine/data/data_source.h"
#include "engine/data/network/analyses.h"
#include "engine/data/network/valves.h"
#include "platform/system.h"

namespace KyC {
namespace {

std::vector<int> AsInts(const PipeAnalyses::Ids& ids) {
  std::vector<int> ints;
  ints.reserve(ids.size());
  for (const std::int64_t id : ids) ints.push_back(static_cast<int>(id));
  return ints;
}

// All of a table, for a store that has none of it.
KyTableChanges Whole(KyFeatureDataset& table) {
  KyTableChanges whole{
      table.GetName().Bytes(), *table.GetFeatures(), table.GetFieldTable(), {}, {}, {}, true};
  // The walk goes down from each top feature and, unlike the one that builds the graph, takes
  // features of every type. Deleted ones are left out, since the new store never held them.
  for (const KyRef<KyFeature>& top : table.GetFeatures()->GetAllFeatures()) {
    KyFeatureFolder::Walk(*top, [&](KyFeature& feature) {
      if (!feature.IsDeleted()) whole.written.push_back(&feature);
    });
  }
  return whole;
}

}  // namespace

KyNetworkTable::KyNetworkTable(const std::string& name, KyNetworkDataset& network)
    : KyFeatureDataset(name), network_(network) {}

// These three pass the call to the network, so one table cannot be opened, closed or saved without
// the other. The network must therefore call KyFeatureDataset::Close by its full name: a plain
// Close on a table would lead straight back to the network.
bool KyNetworkTable::Open() { return network_.Open(); }
bool KyNetworkTable::Close() { return network_.Close(); }
bool KyNetworkTable::Save() { return network_.Save(); }

KyNetworkDataset::KyNetworkDataset(const KyString& name, const KyNetworkRecord& record)
    : KyDataset(name),
      record_(record),
      nodes_(std::make_unique<KyNetworkTable>(record.nodes, *this)),
      edges_(std::make_unique<KyNetworkTable>(record.edges, *this)) {
  // Members are destroyed in reverse order of declaration, so the tables go first, then the
  // watcher that they were given, then the graph that it resets. Keep that order in the class.
  nodes_->GetFeatures()->AddObserver(watcher_);
  edges_->GetFeatures()->AddObserver(watcher_);
}

KyNetworkDataset::~KyNetworkDataset() = default;

void KyNetworkDataset::SetDataSource(KyDataSource* source) {
  KyDataset::SetDataSource(source);
  nodes_->SetDataSource(source);
  edges_->SetDataSource(source);
}

bool KyNetworkDataset::Load(KyDataStore& store) {
  if (nodes_->Load(store) && edges_->Load(store)) return true;
  // Either failure closes both tables, as the nodes may have loaded before the edges failed. The
  // table's own Close would not do here: it asks the network, which counts as closed while its
  // edges are, and would return at once with the nodes still open.
  nodes_->KyFeatureDataset::Close();
  edges_->KyFeatureDataset::Close();
  return false;
}

bool KyNetworkDataset::Open() {
  if (IsOpened()) return true;
  KyDataStore* store = GetStore();
  if (!store) Platform::Report(GetName().Bytes() + " belongs to no data source");
  return store && Load(*store);
}

bool KyNetworkDataset::Close() {
  if (!IsOpened()) return true;
  // Unsaved changes hold up the closing only if the dataset is set to save on close; a failed save
  // then leaves both tables open with their changes.
  if (IsCloseSaved() && (nodes_->HasChanges() || edges_->HasChanges()) && !Save()) {
    Platform::Report(GetName().Bytes() + " stays open, for its changes could not be saved");
    return false;
  }
  // The nodes close first. If that fails the edges stay open, and since IsOpened asks the edges,
  // the network still counts as open and can be closed again.
  return nodes_->KyFeatureDataset::Close() && edges_->KyFeatureDataset::Close();
}

// The tables must come as nodes, then edges: NetworkFile::Combine gives them their roles by
// position.
KySaveSet KyNetworkDataset::SaveSetOf(std::vector<KyTableChanges> tables) const {
  KySaveSet changes{std::move(tables), WriteNetworkRecord(record_), GetName().Bytes()};
  return changes;
}

bool KyNetworkDataset::Save() {
  // The first reason that applies is the one reported, so a closed network without a source is
  // called closed.
  const char* refusal = !IsOpened() ? " is closed" : !GetStore() ? " belongs to no data source" : nullptr;
  if (refusal) {
    Platform::Report(GetName().Bytes() + refusal);
    return false;
  }
  if (!nodes_->HasChanges() && !edges_->HasChanges()) return true;
  // Both tables always, so that the store knows which tables the record names.
  if (!GetStore()->Write(SaveSetOf({nodes_->GetChanges(), edges_->GetChanges()}))) return false;
  // Changes are forgotten only after the store has taken both tables and the record, so a failed
  // save can be tried again with nothing lost.
  nodes_->ForgetChanges();
  edges_->ForgetChanges();
  return true;
}

bool KyNetworkDataset::SaveAs(const KyString& path) {
  if (!IsOpened()) {
    Platform::Report(GetName().Bytes() + " is closed");
    return false;
  }
  const std::filesystem::path file = PathOfUtf8(path.Bytes());
  if (file.extension() != ".gpkg") {
    Platform::Report("a network is copied only into a GeoPackage (.gpkg), beside its two tables");
    return false;
  }
  std::error_code error;
  // The file is created only where none exists. The form of exists that takes an error code does
  // not throw; a path that cannot be looked up counts as missing.
  const std::unique_ptr<KyDataStore> store =
      OpenGeoPackageStore(path.Bytes(), !std::filesystem::exists(file, error));
  if (!store) return false;
  // All three names are checked against all that the file holds before anything is written, so a
  // clash leaves its datasets as they were.
  for (const KyStoredDataset& stored : store->List()) {
    for (const std::string& name : {GetName().Bytes(), record_.nodes, record_.edges}) {
      if (stored.name != name) continue;
      Platform::Report(path.Bytes() + " holds a dataset named " + name + " already");
      return false;
    }
  }
  // The copy is made from the features in memory, so it has unsaved edits too. The tables keep
  // their lists of changes, because their own store has not received them.
  return store->Write(SaveSetOf({Whole(*nodes_), Whole(*edges_)}));
}

void KyNetworkDataset::MarkNew() {
  nodes_->MarkNew();
  edges_->MarkNew();
}

KyDataStore* KyNetworkDataset::GetStore() const {
  KyDataSource* source = GetDataSource();
  return source ? &source->GetStore() : nullptr;
}

// The graph is built on first use and kept for later questions. The pointer holds only until a
// feature of either table changes or is removed, so ask for it anew in each analysis and do not
// store it.
const KyPipeGraph* KyNetworkDataset::Graph() {
  if (!IsOpened()) return nullptr;
  if (!graph_) graph_ = std::make_unique<KyPipeGraph>(*nodes_->GetFeatures(), *edges_->GetFeatures());
  return graph_.get();
}

// False means a closed network or no answer from the analysis; in both cases ids keeps what the
// caller had in it.
bool KyNetworkDataset::ConnexityAnalysis(int fromEdge, int toEdge, std::vector<int>& ids, bool followFlow,
                                         bool answerNodes) {
  const KyPipeGraph* graph = Graph();
  if (!graph) return false;
  const std::optional<PipeAnalyses::Ids> way =
      PipeAnalyses::Connexity(*graph, fromEdge, toEdge, followFlow, answerNodes);
  if (!way) return false;
  ids = AsInts(*way);
  return true;
}

void KyNetworkDataset::TraceUpDownAnalysis(int edge, std::vector<int>& ids, bool upstream, bool includeStart,
                                           bool answerNodes) {
  // On a closed network ids is left as it was, not emptied.
  if (const KyPipeGraph* graph = Graph()) {
    ids = AsInts(PipeAnalyses::Trace(*graph, edge, upstream, includeStart, answerNodes));
  }
}

void KyNetworkDataset::CloseValveAnalysis(int edge, std::vector<int>& nodes, std::vector<int>& valves,
                                          bool upstreamOnly, bool includeCutOff) {
  const KyPipeGraph* graph = Graph();
  if (!graph) return;
  const PipeAnalyses::Isolation isolation =
      PipeAnalyses::CloseValves(*graph, edge, upstreamOnly, includeCutOff);
  nodes = AsInts(isolation.nodes);
  valves = AsInts(isolation.valves);
}

bool KyNetworkDataset::ClearValves() {
  if (!IsOpened()) return false;
  // The namespace is needed: inside the class, the plain name finds this method and not the free
  // function.
  KyC::ClearValves(*nodes_->GetFeatures());
  return true;
}

int KyNetworkDataset::GenerateValves(KyFeatureDataset& points, double tolerance, bool splitPipes,
                                     bool keepExisting, double shortestPiece) {
  return GenerateValves(points, tolerance, tolerance, splitPipes, keepExisting, shortestPiece);
}

int KyNetworkDataset::GenerateValves(KyFeatureDataset& points, double horizontalTolerance,
                                     double verticalTolerance, bool splitPipes, bool keepExisting,
                                     double shortestPiece) {
  const KyValveSettings settings{horizontalTolerance, verticalTolerance, splitPipes, keepExisting,
                                 shortestPiece};
  const std::optional<std::string> refusal = CheckValveSettings(settings);
  // Each later check overwrites the reason, so the last one that fails is reported: closed points
  // come before a closed network, and that before bad settings. With any reason set, no table is
  // touched.
  std::string reason = refusal.value_or("");
  if (!IsOpened()) reason = GetName().Bytes() + " is closed";
  if (!points.GetFeatures()) reason = points.GetName().Bytes() + " is closed";
  if (!reason.empty()) {
    Platform::Report("cannot place valves: " + reason);
    return 0;
  }
  return PlaceValves(*points.GetFeatures(), settings, *nodes_->GetFeatures(), *edges_->GetFeatures());
}

// The record comes first, because it names the two tables that Load has to read. A network that
// fails halfway is destroyed here and never reaches the caller.
std::unique_ptr<KyDataset> ReadStoredNetwork(KyDataSource& source, const KyStoredDataset& stored) {
  const std::optional<KyNetworkRecord> record = ReadNetworkRecord(stored.network);
  if (!record) return nullptr;
  auto network = std::make_unique<KyNetworkDataset>(stored.name, *record);
  network->SetDataSource(&source);
  if (!network->Load(source.GetStore())) return nullptr;
  return network;
}

}  // namespace KyC
