#include "engine/common/geodesy.h"

#include <boost/geometry/srs/spheroid.hpp>

#include <cmath>

#include "engine/common/karney.h"

namespace KyC::KyGeodesy {
namespace {

const boost::geometry::srs::spheroid<double> kWgs84(kEquatorRadius, kEquatorRadius*(1 - kFlattening));
const double kEccentricity2 = kFlattening * (2 - kFlattening);

struct Geodesic {
  double length = 0;
  double azimuth = 0;  // at the start, in radians
};

Geodesic Between(const KyPoint3d& from, const KyPoint3d& to) {
  using Inverse = boost::geometry::formula::karney_inverse<double, true, true>;
  const auto result = Inverse::apply(glm::radians(from.x), glm::radians(from.y), glm::radians(to.x),
                                     glm::radians(to.y), kWgs84);
  return {result.distance, result.azimuth};
}

// The sine of the latitude on the sphere of the ellipsoid's area that keeps areas as they are.
double SinAuthalic(double latitude) {
  const double e = std::sqrt(kEccentricity2);
  const auto q = [e](double sinLat) {
    return (1 - kEccentricity2) *
           (sinLat / (1 - kEccentricity2 * sinLat * sinLat) + std::atanh(e * sinLat) / e);
  };
  return q(std::sin(glm::radians(latitude))) / q(1);
}

double AuthalicRadius2() {
  const double e = std::sqrt(kEccentricity2);
  return kEquatorRadius * kEquatorRadius / 2 * (1 + (1 - kEccentricity2) / e * std::atanh(e));
}

// The ways are followed in pieces short enough that each is a great circle on that sphere, to far better than
// a square metre in a million.
constexpr double kAreaPiece = 50'000;
constexpr int kMostAreaPieces = 256;

std::vector<KyPoint3d> Densified(std::span<const KyPoint3d> ring) {
  std::vector<KyPoint3d> places;
  for (size_t i = 0; i < ring.size(); ++i) {
    const KyPoint3d& from = ring[i];
    const KyPoint3d& to = ring[(i + 1) % ring.size()];
    const int pieces =
        std::clamp(static_cast<int>(std::ceil(LengthBetween(from, to) / kAreaPiece)), 1, kMostAreaPieces);
    std::vector<KyPoint3d> along = PlacesAlong(from, to, pieces);
    places.insert(places.end(), along.begin(), along.end() - 1);
  }
  return places;
}

}  // namespace

double LengthBetween(const KyPoint3d& from, const KyPoint3d& to) { return Between(from, to).length; }

std::vector<KyPoint3d> PlacesAlong(const KyPoint3d& from, const KyPoint3d& to, int pieces) {
  using Direct = boost::geometry::formula::karney_direct<double>;
  const Geodesic way = Between(from, to);
  std::vector<KyPoint3d> places{from};
  for (int i = 1; i < pieces; ++i) {
    const double share = static_cast<double>(i) / pieces;
    const auto place =
        Direct::apply(glm::radians(from.x), glm::radians(from.y), way.length * share, way.azimuth, kWgs84);
    places.push_back({glm::degrees(place.lon2), glm::degrees(place.lat2), from.z + (to.z - from.z) * share});
  }
  places.push_back(to);
  return places;
}

KyVec3d ToCartesian(const KyPoint3d& place) {
  const double sinLat = std::sin(glm::radians(place.y));
  const double cosLat = std::cos(glm::radians(place.y));
  const double across = kEquatorRadius / std::sqrt(1 - kEccentricity2 * sinLat * sinLat);
  const double out = (across + place.z) * cosLat;
  return {out * std::cos(glm::radians(place.x)), out * std::sin(glm::radians(place.x)),
          (across * (1 - kEccentricity2) + place.z) * sinLat};
}

double SpaceLengthBetween(const KyPoint3d& from, const KyPoint3d& to) {
  return glm::length(ToCartesian(to) - ToCartesian(from));
}

// Each way adds the signed area between it and the equator. A ring round a pole turns once round the axis,
// and then the sum counts a hemisphere too few.
double AreaInside(std::span<const KyPoint3d> ring) {
  if (ring.size() > 1 && ring.front() == ring.back()) ring = ring.first(ring.size() - 1);
  if (ring.size() < 3) return 0;
  const std::vector<KyPoint3d> places = Densified(ring);
  double excess = 0;
  double turn = 0;
  for (size_t i = 0; i < places.size(); ++i) {
    const KyPoint3d& from = places[i];
    const KyPoint3d& to = places[(i + 1) % places.size()];
    const double east = glm::radians(KyMath::WrapTo180(to.x - from.x));
    const double t1 = std::tan(std::asin(SinAuthalic(from.y)) / 2);
    const double t2 = std::tan(std::asin(SinAuthalic(to.y)) / 2);
    excess += 2 * std::atan2(std::tan(east / 2) * (t1 + t2), 1 + t1 * t2);
    turn += east;
  }
  const double laps = std::round(turn / (2 * kPi));
  const double whole = 4 * kPi;
  double area = std::remainder(excess - laps * 2 * kPi, whole);
  return std::abs(area) * AuthalicRadius2();
}

}  // namespace KyC::KyGeodesy
