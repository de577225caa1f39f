/*
 * Moves, scales and turns geometries by mapping their places. Move adds to the coordinates
 * themselves, while Scale and Rotate build a matrix and go through Transform, which works in
 * metres round a pivot. A place whose result is not finite stays as it was.
 */
#include <glm/gtc/quaternion.hpp>

#include "engine/common/sphere_math.h"
#include "engine/feature/geometry/entity.h"
#include "engine/feature/sphere/boxes.h"

namespace KyC {
namespace {

// Metres east, north and up of a centre, on a map that keeps the distances and directions from it.
class LocalSpace {
 public:
  explicit LocalSpace(const KyPoint3d& centre)
      : frame_(KyMath::FrameAt(centre.x, centre.y)), height_(centre.z) {}

  KyVec3d ToLocal(const KyPoint3d& place) const {
    const KyVec3d up = KyMath::UpAt(place);
    // Counterclockwise from east, so a place 100 m due north becomes (0, 100). ToPlace reads the
    // angle the same way and must stay its inverse.
    const double angle = std::atan2(glm::dot(up, frame_.north), glm::dot(up, frame_.east));
    const double distance = KyMath::AngleBetween(frame_.up, up) * kEarthRadius;
    return {distance * std::cos(angle), distance * std::sin(angle), place.z - height_};
  }

  KyPoint3d ToPlace(const KyVec3d& local) const {
    const double angle = std::atan2(local.y, local.x);
    const double arc = std::hypot(local.x, local.y) / kEarthRadius;
    const KyVec3d outward = frame_.east * std::cos(angle) + frame_.north * std::sin(angle);
    const KyPoint3d place = KyMath::ToPlace(frame_.up * std::cos(arc) + outward * std::sin(arc));
    return {place.x, place.y, height_ + local.z};
  }

 private:
  KyLocalFrame frame_;
  double height_;
};

// What lies round a pole turns about the pole.
KyPoint3d GetPivot(const KyGeoBBox& box) {
  KyPoint3d pivot = box.GetCenterPoint();
  const double farthest = pivot.y > 0 ? box.GetMaxY() : box.GetMinY();
  // A box all round from latitude 60 to 90 has its centre at 75, on one arbitrary side; the pivot
  // goes to 90 instead.
  if (box.GetMaxX() - box.GetMinX() >= 360 && std::abs(farthest) == 90) pivot.y = farthest;
  return pivot;
}

void Transform(KyGeometry& geometry, const glm::dmat3& matrix) {
  // The pivot is fixed before the first place moves, so that the places share one centre.
  const LocalSpace space(GetPivot(geometry.GetGeoBBox()));
  geometry.MapPlaces([&](const KyPoint3d& place) {
    const KyVec3d before = space.ToLocal(place);
    const KyVec3d after = matrix * before;
    const KyPoint3d moved = space.ToPlace(after);
    if (!KyMath::IsFinite(moved)) return place;
    // What only rises or sinks keeps its exact coordinates.
    constexpr double kNoise = 1e-6;
    // Compares east and north alone. The way through sines and back would otherwise shift x and y
    // by rounding.
    return glm::distance(KyVec2d(before), KyVec2d(after)) < kNoise ? KyPoint3d{place.x, place.y, moved.z}
                                                                   : moved;
  });
}

}  // namespace

glm::dmat3 KyGeoEntity::GetAxes() const {
  const KyPoint3d& degrees = GetRotation();
  const glm::dmat3 turned =
      glm::mat3_cast(glm::dquat(glm::radians(KyVec3d(degrees.x, degrees.y, degrees.z))));
  // The scale works along the body's own axes, before the turn: 90 degrees about z with a scale of
  // 2 in x makes the first column (0, 2, 0).
  return {turned[0] * GetScaleX(), turned[1] * GetScaleY(), turned[2] * GetScaleZ()};
}

void KyGeometry::Move(double dx, double dy, double dz) {
  MapPlaces([&](const KyPoint3d& place) {
    const KyPoint3d moved{place.x + dx, place.y + dy, place.z + dz};
    // A sum such as 89 + 5 leaves the range of latitudes, hence the correction.
    return KyMath::IsFinite(moved) ? WithLatitudeInRange(moved) : place;
  });
}

void KyGeometry::Scale(double x, double y, double z) { Transform(*this, {x, 0, 0, 0, y, 0, 0, 0, z}); }

void KyGeometry::Rotate(double x, double y, double z) {
  Transform(*this, glm::mat3_cast(glm::dquat(glm::radians(KyVec3d(x, y, z)))));
}

}  // namespace KyC
