/*
 * Finds the feature under the pointer. The Add methods store flat records of symbols, lines,
 * meshes and models, each tagged with the feature last given to Begin. Pick goes through these
 * records, uses bounding spheres to weed out all kinds but symbols early, and tests what is left
 * on the screen or against triangles. Hits go through Offer, which drops those that the earth
 * hides and keeps the front one in `best`. The arithmetic counts on a world ray direction of unit
 * length.
 */
#include "engine/render/features/pick_shapes.h"

#include <glm/gtx/norm.hpp>

#include <span>

namespace KyC {
namespace {

struct Sphere {
  KyVec3d center{0};
  double reach = 0;
};

// The centre is that of the bounding box, so the sphere encloses the points but need not be the
// smallest. There must be at least one point, since none would leave the centre NaN.
template <class Points>
Sphere SphereAbout(const Points& points) {
  KyVec3d least{INFINITY};
  KyVec3d greatest{-INFINITY};
  for (const KyVec3d& point : points) {
    least = glm::min(least, point);
    greatest = glm::max(greatest, point);
  }
  const KyVec3d center = (least + greatest) / 2.0;
  double reach = 0;
  for (const KyVec3d& point : points) reach = std::max(reach, glm::distance2(center, point));
  return {center, std::sqrt(reach)};
}

// The ray's distance to the triangle, if it passes through it from either side.
std::optional<double> Crossing(const KyRay& ray, const KyVec3d& a, const KyVec3d& b, const KyVec3d& c) {
  // Möller–Trumbore: u and v are the weights of b and c. With a at the origin, b (1, 0, 0), c (0,
  // 1, 0) and a ray from (0.25, 0.25, 5) along (0, 0, -1), the determinant is 1, u and v are 0.25
  // and the distance is 5.
  const KyVec3d ab = b - a;
  const KyVec3d ac = c - a;
  const KyVec3d across = glm::cross(ray.direction, ac);
  const double determinant = glm::dot(ab, across);
  // Near zero the ray runs along the triangle's plane. The limit grows with the squared edge, as
  // the determinant does when the whole triangle is scaled.
  if (std::abs(determinant) < 1e-12 * glm::length2(ab)) return {};
  const KyVec3d fromA = ray.origin - a;
  const double u = glm::dot(fromA, across) / determinant;
  if (u < 0 || u > 1) return {};
  const KyVec3d up = glm::cross(fromA, ab);
  const double v = glm::dot(ray.direction, up) / determinant;
  if (v < 0 || u + v > 1) return {};
  const double distance = glm::dot(ac, up) / determinant;
  if (distance <= 0) return {};
  return distance;
}

// The earth hides it from the eye: it lies beyond the horizon, or is a solid under the ground seen from
// above. What is laid on the ground may dip below it between its corners, and still shows.
bool IsHidden(const KyPickQuery& query, const KyVec3d& world, bool solid) {
  constexpr double kGroundSlack = 1;  // metres
  // With the eye underground, buried solids can be picked.
  const bool buried = solid && glm::length(world) < kEarthRadius - kGroundSlack && query.view.EyeHeight() > 0;
  return buried || query.view.IsBehindEarth(world, kGroundSlack);
}

void Offer(const KyPickQuery& query, const KyPickHit& hit, std::optional<KyPickHit>& best,
           bool solid = false) {
  if (IsHidden(query, hit.world, solid)) return;
  // On a tie the earlier hit stays.
  if (!best || hit.IsBefore(*best)) best = hit;
}

// How far the pixel lies from the segment on the screen, and where along it.
std::pair<double, double> PixelsToSegment(const KyVec2d& pixel, const KyVec2d& from, const KyVec2d& to) {
  const KyVec2d along = to - from;
  const double length2 = glm::length2(along);
  // From (0, 0) to (10, 0), the pixel (4, 3) gives a share of 0.4 and a distance of 3. A segment
  // of no length counts as its start.
  const double share = length2 > 0 ? std::clamp(glm::dot(pixel - from, along) / length2, 0.0, 1.0) : 0;
  return {glm::distance(pixel, from + along * share), share};
}

}  // namespace

bool KyPickQuery::Nears(const KyVec3d& center, double radius, double pixels) const {
  const KyVec3d offset = center - ray.origin;
  const double along = glm::dot(offset, ray.direction);
  if (along < -radius) return false;
  const double aside = glm::length(offset - ray.direction * along);
  // Pixels become metres at the centre's depth: 10 pixels at 2000 m with a focal length of 1000
  // are 20 m. The minimum of 1 keeps the margin from going negative when the centre is behind the
  // eye.
  return aside <= radius + pixels * std::max(along, 1.0) / view.focalLength;
}

bool KyPickHit::IsBefore(const KyPickHit& other) const {
  const double near = distance - rise;
  const double otherNear = other.distance - other.rise;
  // Depths this close count as touching, and rank decides: at 5000 m the slack is 5 m, so a line
  // at 5003 m beats a surface at 5000 m if neither rises.
  const double slack = std::max(1.0, 1e-3 * std::min(distance, other.distance));
  if (std::abs(near - otherNear) <= slack) return rank < other.rank;
  return near < otherNear;
}

void KyPickShapes::AddSymbol(const KyVec3d& world, const KyPixelBox& box) {
  symbols_.push_back({feature_, world, box});
  // Measures to the farthest that the box can reach from the place: one from (-10, -40) to (10, 0)
  // reaches about 41 pixels.
  pixelReach_ = std::max(pixelReach_, glm::length(glm::max(glm::abs(box.least), glm::abs(box.greatest))));
}

void KyPickShapes::AddLine(const std::vector<KyVec3d>& track, float halfWidth, double radius) {
  if (track.size() < 2) return;
  pixelReach_ = std::max(pixelReach_, halfWidth);
  const Sphere sphere = SphereAbout(track);
  // The start index is read before the points are appended. Indices stay good when the shared
  // vector grows, where pointers would not.
  lines_.push_back(
      {feature_, linePoints_.size(), track.size(), halfWidth, radius, sphere.center, sphere.reach + radius});
  linePoints_.insert(linePoints_.end(), track.begin(), track.end());
}

void KyPickShapes::AddTriangles(const std::vector<KyVec3d>& points, const KyTriangles& triangles,
                                bool solid) {
  if (triangles.empty()) return;
  const size_t first = corners_.size();
  for (const KyTriangle& triangle : triangles) {
    // Corners are copied out three to a triangle, so the mesh's `first` counts corners while its
    // `count` is in triangles.
    for (const std::uint32_t corner : triangle) corners_.push_back(points[corner]);
  }
  const Sphere sphere = SphereAbout(std::span(corners_).subspan(first));
  meshes_.push_back({feature_, first, triangles.size(), sphere.center, sphere.reach, solid});
}

void KyPickShapes::AddModel(const KyModelPtr& model, const KyVec3d& origin, const glm::dmat3& axes,
                            const KyVec3d& center, double radius) {
  if (!model || model->parts.empty()) return;
  models_.push_back({feature_, model, origin, axes, center, radius});
}

void KyPickShapes::Pick(const KyPickQuery& query, std::optional<KyPickHit>& best) const {
  for (const Symbol& symbol : symbols_) {
    if (!query.withSymbols) break;
    PickSymbol(query, symbol, best);
  }
  for (const Line& line : lines_) {
    if (query.Nears(line.center, line.reach, line.halfWidth + query.lineTolerance))
      PickLine(query, line, best);
  }
  for (const Mesh& mesh : meshes_) {
    if (query.Nears(mesh.center, mesh.reach, 0)) PickMesh(query, mesh, best);
  }
  for (const Model& model : models_) {
    if (query.Nears(model.center, model.reach, 0)) PickModel(query, model, best);
  }
}

void KyPickShapes::PickSymbol(const KyPickQuery& query, const Symbol& symbol,
                              std::optional<KyPickHit>& best) {
  const std::optional<KyVec2d> at = query.view.Project(symbol.world);
  if (!at) return;
  const glm::vec2 offset(query.pixel - *at);
  const KyPixelBox box = symbol.box.Grown(static_cast<float>(query.pointTolerance));
  if (glm::any(glm::lessThan(offset, box.least)) || glm::any(glm::greaterThan(offset, box.greatest))) return;
  const double distance = glm::distance(query.ray.origin, symbol.world);
  const glm::vec2 size = symbol.box.greatest - symbol.box.least;
  // The larger side turned into metres at that distance: 40 pixels at 500 m with a focal length of
  // 1000 are 20 m.
  const double rise = std::max(size.x, size.y) * distance / query.view.focalLength;
  Offer(query, {symbol.feature, symbol.world, distance, KyPickHit::Rank::kSymbol, rise}, best);
}

void KyPickShapes::PickLine(const KyPickQuery& query, const Line& line,
                            std::optional<KyPickHit>& best) const {
  const auto points = std::span(linePoints_).subspan(line.first, line.count);
  std::optional<KyVec2d> from = query.view.Project(points[0]);
  for (size_t i = 1; i < points.size(); ++i) {
    const std::optional<KyVec2d> to = query.view.Project(points[i]);
    if (from && to) {
      const auto [pixels, share] = PixelsToSegment(query.pixel, *from, *to);
      const KyVec3d world = glm::mix(points[i - 1], points[i], share);
      const double distance = glm::distance(query.ray.origin, world);
      // The pipe's radius in pixels, which shrinks with distance; a line without a radius adds
      // nothing here.
      const double thickness = line.radius * query.view.focalLength / std::max(distance, 1.0);
      if (pixels <= line.halfWidth + thickness + query.lineTolerance)
        Offer(query, {line.feature, world, distance, KyPickHit::Rank::kLine}, best, line.radius > 0);
    }
    from = to;
  }
}

void KyPickShapes::PickMesh(const KyPickQuery& query, const Mesh& mesh,
                            std::optional<KyPickHit>& best) const {
  const auto corners = std::span(corners_).subspan(mesh.first, 3 * mesh.count);
  for (size_t i = 0; i < corners.size(); i += 3) {
    const std::optional<double> distance = Crossing(query.ray, corners[i], corners[i + 1], corners[i + 2]);
    if (distance)
      Offer(query, {mesh.feature, query.ray.At(*distance), *distance, KyPickHit::Rank::kSurface}, best,
            mesh.solid);
  }
}

// In the model's own metres, where its vertices are.
void KyPickShapes::PickModel(const KyPickQuery& query, const Model& model, std::optional<KyPickHit>& best) {
  const glm::dmat3 toModel = glm::inverse(model.axes);
  // The direction is not normalised again. With axes that scale by 2, an origin 100 m away becomes
  // 50 and the direction 0.5 long, so the distance still comes out as 100.
  const KyRay local{toModel * (query.ray.origin - model.origin), toModel * query.ray.direction};
  for (const KyModelPart& part : model.data->parts) {
    const auto corner = [&](size_t i) { return KyVec3d(part.vertices[part.indices[i]].position); };
    for (size_t i = 0; i + 2 < part.indices.size(); i += 3) {
      // The ray's direction keeps its world length here, so the distance stays in metres of the world.
      const std::optional<double> distance = Crossing(local, corner(i), corner(i + 1), corner(i + 2));
      if (distance)
        Offer(query, {model.feature, query.ray.At(*distance), *distance, KyPickHit::Rank::kSurface}, best,
              true);
    }
  }
}

}  // namespace KyC
