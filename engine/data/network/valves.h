#pragma once

#include <optional>
#include <string>

#include "engine/feature/feature_store.h"

namespace KyC {

struct KyValveSettings {
  // In metres; an infinite vertical tolerance ignores heights.
  double horizontalTolerance = 0;
  double verticalTolerance = 0;
  // A point that no node is near to splits the nearest edge within reach, and its new node is the valve.
  bool splitPipes = false;
  // Without this, the valves that were there are cleared first.
  bool keepExisting = false;
  // A split that would leave a piece shorter than this, in metres, puts the valve at the nearer end instead.
  double shortestPiece = 0;
};

// The reason why valves cannot be placed so, or nothing.
std::optional<std::string> CheckValveSettings(const KyValveSettings& settings);

// Makes the node nearest to each point a valve, named as the point, as the settings say. Answers how many
// nodes it made valves. Takes n log n of the points and the network.
int PlaceValves(const KyFeatureStore& points, const KyValveSettings& settings, KyFeatureStore& nodes,
                KyFeatureStore& edges);

// Makes every node an ordinary one again.
void ClearValves(KyFeatureStore& nodes);

}  // namespace KyC
