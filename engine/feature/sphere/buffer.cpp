#include "engine/feature/sphere/buffer.h"

#include <boost/geometry/formulas/vincenty_direct.hpp>
#include <boost/geometry/srs/spheroid.hpp>

#include <algorithm>

#include "engine/feature/sphere/arc.h"
#include "engine/feature/sphere/union.h"
#include "platform/system.h"

// A buffer is the union of patches: a strip along each stretch, and a wedge at each bend and end. Every
// corner of a patch is measured on the ellipsoid, so no map's distortion enters, however long the line.
// Patches that share a corner work it out in the same way, since the least difference could open a crack
// between them.

namespace KyC {
namespace {

constexpr double kMaxDistance = 5'000'000;
constexpr double kMinArcStep = 0.5;
constexpr double kDefaultArcStep = 10;
constexpr double kMaxArcStep = 90;
// In distances from the bend. A sharper corner is cut off.
constexpr double kMaxMitre = 5;
constexpr double kQuarterTurn = kPi / 2;

const boost::geometry::srs::spheroid<double> kWgs84;

// A place on a line, and the line's direction there: in radians clockwise from north, on the ellipsoid.
struct Station {
  Station(const KyVec3d& at, const KyArc& arc) : point(at), place(KyMath::ToPlace(point)) {
    const KyLocalFrame frame = KyMath::FrameAt(place.x, place.y);
    const KyVec3d ahead = glm::cross(arc.GetLeft(), point);
    // A degree of latitude is shorter on the ellipsoid than a degree across it, most so at the equator.
    const double stretch = std::pow(kWgs84.get_radius<0>() / kWgs84.get_radius<2>(), 2) - 1;
    const double eastScale = 1 + stretch * (1 - point.z * point.z);
    azimuth = std::atan2(glm::dot(ahead, frame.east) * eastScale, glm::dot(ahead, frame.north));
  }

  // `turn` is from the line's direction, clockwise.
  KyVec3d Go(double turn, double distance) const {
    const auto end = boost::geometry::formula::vincenty_direct<double>::apply(
        glm::radians(place.x), glm::radians(place.y), distance, std::remainder(azimuth + turn, 2 * kPi),
        kWgs84);
    return KyMath::UpAt({glm::degrees(end.lon2), glm::degrees(end.lat2)});
  }

  KyVec3d point;
  KyPoint3d place;
  double azimuth;
};

class Patcher {
 public:
  Patcher(const KyBufferOptions& options, double lineLength)
      : options_(options),
        arcStep_(glm::radians(options.degreesPerArcStep > 0
                                  ? std::clamp(options.degreesPerArcStep, kMinArcStep, kMaxArcStep)
                                  : kDefaultArcStep)),
        stride_(GetStride(options.distance, lineLength)) {}

  void AddLine(const std::vector<KyVec3d>& points) {
    if (points.empty()) return;
    if (points.size() == 1) return AddLonePoint(points[0]);
    const bool closed = glm::distance(points.front(), points.back()) <= kSphereTolerance;
    for (size_t i = 1; i < points.size(); ++i) {
      const KyArc arc(points[i - 1], points[i]);
      const bool last = i + 1 == points.size();
      if (i == 1 && !closed) AddEnd({arc.GetFrom(), arc}, -kPi);
      AddStrip(arc);
      if (!last || closed) {
        AddBend(arc, last ? KyArc(points[0], points[1]) : KyArc(points[i], points[i + 1]));
      } else {
        AddEnd({arc.GetTo(), arc}, 0);
      }
    }
    // Once more, to be next to the last bend in the list.
    if (closed) AddStrip({points[0], points[1]});
  }

  const std::vector<KyPatch>& GetPatches() const { return patches_; }

 private:
  // The angle from station to station along a long stretch, so that the edges between them stray by about a
  // thousandth of the distance.
  static double GetStride(double distance, double lineLength) {
    constexpr double kMaxStations = 2000;
    return std::max(std::min(std::sqrt(8e-3 * distance / kEarthRadius), glm::radians(1.0)),
                    lineLength / kMaxStations);
  }

  void AddStrip(const KyArc& arc) {
    const int steps = static_cast<int>(KyMath::AngleBetween(arc.GetFrom(), arc.GetTo()) / stride_) + 1;
    KyPatch left{arc.GetFrom()};
    KyPatch right;
    for (int i = 0; i <= steps; ++i) {
      const KyVec3d point = i == steps ? arc.GetTo()
                                       : KyMath::Turn(arc.GetFrom(), arc.GetFrom(), arc.GetTo(),
                                                      static_cast<double>(i) / steps);
      const Station station(point, arc);
      left.push_back(station.Go(-kQuarterTurn, options_.distance));
      right.push_back(options_.leftSideOnly ? point : station.Go(kQuarterTurn, options_.distance));
    }
    left.push_back(arc.GetTo());
    left.insert(left.end(), right.rbegin(), right.rend());
    patches_.push_back(std::move(left));
  }

  // Fills the gap on the outside.
  void AddBend(const KyArc& before, const KyArc& after) {
    const Station station(before.GetTo(), before);
    const Station next(after.GetFrom(), after);
    const double turn = std::remainder(next.azimuth - station.azimuth, 2 * kPi);
    if (turn <= 0 && options_.leftSideOnly) return;
    const double from = turn > 0 ? -kQuarterTurn : kQuarterTurn;
    const KyVec3d lastCorner = next.Go(from, options_.distance);
    if (options_.roundJoins) return AddFan(station, from, turn, lastCorner);

    KyPatch wedge{before.GetTo(), station.Go(from, options_.distance)};
    const double mitre = 1 / std::cos(turn / 2);
    if (mitre < kMaxMitre) wedge.push_back(station.Go(from + turn / 2, options_.distance * mitre));
    wedge.push_back(lastCorner);
    patches_.push_back(std::move(wedge));
  }

  // `outward` is the turn that leads away from the line.
  void AddEnd(const Station& station, double outward) {
    if (!options_.roundEnds) return;
    const double toOutward = outward + kQuarterTurn;
    if (options_.leftSideOnly) {
      AddFan(station, -kQuarterTurn, toOutward, station.Go(outward, options_.distance));
    } else {
      AddFan(station, -kQuarterTurn, 2 * toOutward, station.Go(kQuarterTurn, options_.distance));
    }
  }

  void AddLonePoint(const KyVec3d& point) {
    const KyPoint3d place = KyMath::ToPlace(point);
    const Station station(point, {point, KyMath::FrameAt(place.x, place.y).north});
    AddEnd(station, -kPi);
    AddEnd(station, 0);
  }

  void AddFan(const Station& station, double from, double sweep, const KyVec3d& lastCorner) {
    constexpr double kNoise = 1e-6;
    const int steps = static_cast<int>(std::abs(sweep) / arcStep_ - kNoise) + 1;
    KyPatch fan{station.point};
    for (int i = 0; i < steps; ++i) fan.push_back(station.Go(from + sweep * i / steps, options_.distance));
    fan.push_back(lastCorner);
    patches_.push_back(std::move(fan));
  }

  KyBufferOptions options_;
  double arcStep_;
  double stride_;
  std::vector<KyPatch> patches_;
};

}  // namespace

std::vector<KyPath> BufferLines(const std::vector<KyPath>& lines, const KyBufferOptions& options) {
  if (!(options.distance > 0 && options.distance <= kMaxDistance)) {
    Platform::Report("a buffer's distance must be more than 0 and at most 5,000 km");
    return {};
  }
  std::vector<std::vector<KyVec3d>> chains;
  double length = 0;
  for (const KyPath& line : lines) {
    const std::vector<KyVec3d>& chain = chains.emplace_back(ToSpherePoints(line));
    for (size_t i = 1; i < chain.size(); ++i) length += KyMath::AngleBetween(chain[i - 1], chain[i]);
  }
  Patcher patcher(options, length);
  for (const std::vector<KyVec3d>& chain : chains) patcher.AddLine(chain);
  return UnitePatches(patcher.GetPatches());
}

}  // namespace KyC
