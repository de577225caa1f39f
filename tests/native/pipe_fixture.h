/*
 * Lays out small pipe networks for tests in metres and finds their parts again by place or name.
 * Lay puts pipes in one store, Build makes nodes and edges from them in two others, and Graph
 * reads those two. Lookups and MakeValve work on what Build has made, so they come after it.
 */
#pragma once

#include "engine/data/network/analyses.h"
#include "engine/data/network/network_builder.h"
#include "engine/data/network/network_columns.h"
#include "engine/data/network/valves.h"
#include "engine/feature/geometry/point.h"
#include "engine/feature/geometry/polyline.h"

// Pipes laid out in metres east and north of a place on the equator, and the network made of them.
struct PipeLayout {
  using Ids = KyC::PipeAnalyses::Ids;

  static KyC::KyPoint3d At(double east, double north, double up = 0) {
    // The divisors are the metres in a degree of longitude and of latitude at the equator, so
    // At(50, 0) is about 0.00045 degrees east of longitude 10. NodeAt uses the same two to get
    // back to metres.
    return {10 + east / 111319.49, north / 110574.27, up};
  }

  KyC::KyFeature& Lay(const std::vector<KyC::KyPoint3d>& places, const std::string& name = "",
                      std::vector<KyC::KyField> fields = {}) {
    const auto line = KyC::MakeRef<KyC::KyGeoPolyline3D>();
    line->AddSub(places);
    const auto pipe = KyC::MakeRef<KyC::KyFeature>();
    pipe->SetName(name);
    pipe->SetFields(std::move(fields));
    pipe->SetGeometryDirectly(line);
    pipes.AddFeature(pipe);
    return *pipe;
  }

  void Build(const KyC::KyNetworkSettings& settings) { KyC::BuildPipeNetwork(pipes, settings, nodes, edges); }
  KyC::KyPipeGraph Graph() const { return {nodes, edges}; }

  // The edges of a pipe, in the order they were made.
  Ids EdgesOf(const std::string& name) const {
    Ids ids;
    for (const auto& edge : edges.GetAllFeatures()) {
      if (edge->GetName() == KyC::KyString(name)) ids.push_back(edge->GetID());
    }
    return ids;
  }
  // For a split pipe this is its first piece. An unknown name throws, so a misspelt one cannot
  // pass as an id.
  std::int64_t EdgeOf(const std::string& name) const { return EdgesOf(name).at(0); }

  // The node within a metre of the place, or 0.
  std::int64_t NodeAt(double east, double north) const {
    const KyC::KyPoint3d place = At(east, north);
    for (const auto& node : nodes.GetAllFeatures()) {
      const auto& point = static_cast<const KyC::KyGeoPoint3D&>(*node->GetGeometry());
      // Height is not looked at, and the first match wins, so nodes that share a place cannot be
      // told apart here.
      if (std::abs(point.GetX() - place.x) * 111319.49 < 1 &&
          std::abs(point.GetY() - place.y) * 110574.27 < 1) {
        return node->GetID();
      }
    }
    return 0;
  }
  Ids NodesAt(const std::vector<std::pair<double, double>>& places) const {
    Ids ids;
    for (const auto& [east, north] : places) ids.push_back(NodeAt(east, north));
    return ids;
  }

  // A point where a valve is wanted.
  static void Mark(KyC::KyFeatureStore& points, double east, double north, const std::string& name) {
    const auto point = KyC::MakeRef<KyC::KyGeoPoint3D>();
    point->SetPosition(At(east, north));
    const auto feature = KyC::MakeRef<KyC::KyFeature>();
    feature->SetName(name);
    feature->SetGeometryDirectly(point);
    points.AddFeature(feature);
  }

  Ids Valves() const {
    Ids ids;
    for (const auto& node : nodes.GetAllFeatures()) {
      if (KyC::NetworkColumns::IsValve(*node)) ids.push_back(node->GetID());
    }
    return ids;
  }

  void MakeValve(std::int64_t node) {
    // The node must exist, as the result is used unchecked. The fields are a copy, so they have to
    // be set again.
    KyC::KyFeature& feature = *nodes.GetFeatureByID(node);
    std::vector<KyC::KyField> fields = feature.GetFields();
    KyC::NetworkColumns::SetField(fields, KyC::NetworkColumns::kValve, true);
    feature.SetFields(fields);
  }

  KyC::KyFeatureStore pipes;
  KyC::KyFeatureStore nodes;
  KyC::KyFeatureStore edges;
};

// The same ids, in any order.
inline std::vector<std::int64_t> Sorted(std::vector<std::int64_t> ids) {
  // Duplicates are kept, so an id reported twice still fails a comparison.
  std::ranges::sort(ids);
  return ids;
}
