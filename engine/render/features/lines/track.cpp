#include "engine/render/features/lines/track.h"

#include "platform/saturate.h"

namespace KyC {
namespace {

constexpr double kShortestPiece = 1e-4;

// A piece may sag by the largest of these. The last bounds the number of pieces: about 300 round the earth.
constexpr double kSagInMetres = 0.02;
constexpr double kSagPerHeight = 1e-3;
constexpr double kSagPerPathLength = 5e-6;

// Over a terrain, a line on the ground follows its heights in pieces of this many metres, or longer where
// that would take too many.
constexpr double kTerrainStep = 20;
constexpr double kMostTerrainPieces = 2000;

int CountPieces(const KyVec3d& from, const KyVec3d& to, double pathLength) {
  const auto [lower, higher] = std::minmax({glm::length(from), glm::length(to)});
  const double sag = std::max(
      {kSagInMetres, std::abs(lower - kEarthRadius) * kSagPerHeight, pathLength * kSagPerPathLength});
  const double widestSquared = 8 * sag / higher;
  // Most pieces are short. The cosine's series to its third term lies above the cosine, so a piece whose
  // cosine reaches it turns by no more than the widest angle, and needs no arc tangent to say so.
  const double cosine = glm::dot(from, to) / (lower * higher);
  if (cosine >= 1 - widestSquared / 2 + widestSquared * widestSquared / 24) return 1;
  return Platform::Saturate<int>(std::ceil(KyMath::AngleBetween(from, to) / std::sqrt(widestSquared)));
}

int CountTerrainPieces(const KyPaint& paint, const KyPoint3d& from, const KyPoint3d& to, double length) {
  const KyRect2d bounds{std::min(from.x, to.x), std::max(from.y, to.y), std::max(from.x, to.x),
                        std::min(from.y, to.y)};
  if (!paint.FollowsTerrainIn(bounds)) return 1;
  return Platform::Saturate<int>(std::ceil(std::min(length / kTerrainStep, kMostTerrainPieces)));
}

}  // namespace

KyTrack TraceTrack(const KyPaint& paint, const KyPath& path, bool closed) {
  if (path.empty()) return {};
  KyTrack corners;
  corners.reserve(path.size() + 1);
  for (const KyPoint3d& place : path) corners.push_back(paint.ToWorld(place));
  if (closed) corners.push_back(corners.front());
  double length = 0;
  for (size_t i = 1; i < corners.size(); ++i) length += glm::distance(corners[i - 1], corners[i]);

  KyTrack track;
  track.reserve(corners.size());
  track.push_back(corners.front());
  for (size_t i = 1; i < corners.size(); ++i) {
    const KyPoint3d& from = path[i - 1];
    const KyPoint3d& to = path[i % path.size()];
    const int pieces =
        std::max(CountPieces(corners[i - 1], corners[i], length),
                 CountTerrainPieces(paint, from, to, glm::distance(corners[i - 1], corners[i])));
    for (int piece = 1; piece < pieces; ++piece) {
      const double share = static_cast<double>(piece) / pieces;
      ExtendTrack(track, paint.ToWorld(KyMath::PlaceBetween(from, to, share)));
    }
    ExtendTrack(track, corners[i]);
  }
  return track;
}

KyTrack CutTrack(KyTrack track, double share) {
  if (share >= 1) return track;
  double length = 0;
  for (size_t i = 1; i < track.size(); ++i) length += glm::distance(track[i - 1], track[i]);
  double left = length * share;
  for (size_t i = 1; i < track.size(); ++i) {
    const double piece = glm::distance(track[i - 1], track[i]);
    if (piece < left) {
      left -= piece;
      continue;
    }
    const KyVec3d end = glm::mix(track[i - 1], track[i], left / piece);
    track.resize(i);
    ExtendTrack(track, end);
    break;
  }
  return track;
}

void ExtendTrack(KyTrack& track, const KyVec3d& point) {
  if (track.empty() || glm::distance(track.back(), point) >= kShortestPiece) track.push_back(point);
}

}  // namespace KyC
