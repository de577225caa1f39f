#pragma once

#include <vector>

#include "engine/data/network/pipe_graph.h"

// What the network's scripts ask of it. Each walk visits a node at most once, so loops and rings end, and
// each costs time in proportion to the network (the cheapest way, times the log of its size).
namespace KyC::PipeAnalyses {

using Ids = std::vector<std::int64_t>;

// The cheapest way from one edge to another, both included: their edges in order, or the nodes along it.
// With `followFlow` it runs only the way the water flows. Nothing when there is no way.
std::optional<Ids> Connexity(const KyPipeGraph& graph, std::int64_t fromEdge, std::int64_t toEdge,
                             bool followFlow, bool answerNodes);

// What lies downstream of the edge (or upstream), nearest first. The edge and its two nodes are left out
// unless `includeStart`.
Ids Trace(const KyPipeGraph& graph, std::int64_t edge, bool upstream, bool includeStart, bool answerNodes);

// What shutting the valves nearest to an edge takes out: the nodes between them, and the valves. With
// `upstreamOnly` only the valves that feed it are shut. With `includeCutOff` the nodes that then lose every
// source (a node that nothing feeds) are added.
struct Isolation {
  Ids nodes;
  Ids valves;
};
Isolation CloseValves(const KyPipeGraph& graph, std::int64_t edge, bool upstreamOnly, bool includeCutOff);

}  // namespace KyC::PipeAnalyses
