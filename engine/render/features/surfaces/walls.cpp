/*
 * Builds the sides and tops of extruded shapes as lit triangles, and registers the same triangles
 * for picking. PaintWall turns the foot and top paths into matching chains, orders them so that
 * the outside lies to the right of the way they run, and reduces them to posts. Both the faces and
 * the corner lines are made from those posts. PaintRoof fills the rings with a patch that is bent
 * over the globe.
 */
#include "engine/render/features/surfaces/walls.h"

#include <algorithm>

#include "engine/render/features/lines/paint_lines.h"
#include "engine/render/features/solids.h"
#include "engine/render/features/surfaces/paint_polygon.h"
#include "engine/render/features/surfaces/patch.h"

namespace KyC {
namespace {

// Faces that meet at less than 30 degrees are parts of one curve.
constexpr double kSmoothCosine = 0.866;

// An upright edge of a wall.
struct Post {
  KyVec3d low;
  KyVec3d high;
  KyVec3d facing;  // of the face that starts here, or at an open end of the last one
};

// Needs chains of equal length, paired by index. A face's direction is its run crossed with up,
// which points to the right: a wall that runs east faces south.
std::vector<Post> PostsOf(const KyChain& feet, const KyChain& tops, bool closed) {
  std::vector<Post> posts;
  posts.reserve(feet.size());
  for (size_t i = 0; i < feet.size(); ++i) {
    constexpr double kNarrowestFace = 1e-4;
    const bool isEnd = !closed && i + 1 == feet.size();
    const KyVec3d across = glm::cross(feet[(i + 1) % feet.size()] - feet[i], glm::normalize(feet[i]));
    // The length of `across` is the level distance to the next foot. Under 0.1 mm it gives no
    // usable direction, so the post is skipped and the next one takes its place. The end of an
    // open wall starts no face and borrows the last one's direction, or is dropped if there was
    // none.
    if (isEnd ? posts.empty() : glm::length(across) < kNarrowestFace) continue;
    // A top below its foot swaps the two, so that the faces still wind outwards.
    const bool rises = glm::length(tops[i]) > glm::length(feet[i]);
    posts.push_back({rises ? feet[i] : tops[i], rises ? tops[i] : feet[i],
                     isEnd ? posts.back().facing : glm::normalize(across)});
  }
  return posts;
}

bool IsSharp(const KyVec3d& facing, const KyVec3d& other) { return glm::dot(facing, other) < kSmoothCosine; }

// The result is the same with the arguments swapped unless the edge is sharp, so two faces of a
// curve share one normal at their common edge and no crease shows.
KyVec3d NormalAtEdge(const KyVec3d& facing, const KyVec3d& neighbor) {
  return IsSharp(facing, neighbor) ? facing : glm::normalize(facing + neighbor);
}

// The first post of an open wall answers itself, which leaves its normal unblended. There must be
// at least one post.
const Post& Before(const std::vector<Post>& posts, size_t i, bool closed) {
  return i > 0 ? posts[i - 1] : closed ? posts.back() : posts.front();
}

void PaintFaces(const KyPaint& paint, const std::vector<Post>& posts, bool closed,
                const KySimplePolygonStyle3D& style) {
  // Less of the sky's light reaches the foot of a wall.
  constexpr double kFootShade = 0.2;
  const KyColor3 color = paint.Tint(style.GetFillColor());
  const KyColor3 shaded = Blend(color, {0, 0, 0.1f, color.alpha}, kFootShade);
  KySolids::Surface& surface = paint.batch.Get<KySolids>().SurfaceFor(color, style.IsUsingDepthTest());
  std::vector<KyVec3d> corners;
  KyTriangles faces;
  // Four posts make four faces if closed, and three if open, where the last post only ends a face.
  for (size_t i = 0; i + !closed < posts.size(); ++i) {
    const Post& left = posts[i];
    const Post& right = posts[(i + 1) % posts.size()];
    const KyVec3d leftNormal = NormalAtEdge(left.facing, Before(posts, i, closed).facing);
    // Both normals start from `left.facing`, since a post's direction belongs to the face that
    // starts there; `right.facing` is the next face's.
    const KyVec3d rightNormal = NormalAtEdge(left.facing, right.facing);
    const std::uint32_t first = surface.AddVertex(left.low, leftNormal, shaded);
    surface.AddVertex(right.low, rightNormal, shaded);
    surface.AddVertex(right.high, rightNormal, color);
    surface.AddVertex(left.high, leftNormal, color);
    // Low left, low right, high right, high left runs anticlockwise as seen from outside.
    surface.AddQuad(first, first + 1, first + 2, first + 3);
    // Without the depth test, what faces away is left out. An open wall has two outsides.
    if (!closed && !style.IsUsingDepthTest()) surface.AddQuad(first + 3, first + 2, first + 1, first);
    const auto next = static_cast<std::uint32_t>(corners.size());
    corners.insert(corners.end(), {left.low, right.low, right.high, left.high});
    faces.insert(faces.end(), {{next, next + 1, next + 2}, {next, next + 2, next + 3}});
  }
  paint.batch.GetPickShapes().AddTriangles(corners, faces, true);
}

void PaintCorners(const KyPaint& paint, const std::vector<Post>& posts, bool closed,
                  const KyLineStyle3D& style) {
  for (size_t i = 0; i < posts.size(); ++i) {
    const bool isEnd = !closed && (i == 0 || i + 1 == posts.size());
    // The corner of a box turns by 90 degrees, cosine 0, and gets a line. A round tower of 36
    // sides turns by 10, cosine 0.985, and gets none. The ends of an open wall have one
    // regardless.
    if (!isEnd && !IsSharp(posts[i].facing, Before(posts, i, closed).facing)) continue;
    PaintPath(paint, {KyMath::ToPlace(posts[i].low), KyMath::ToPlace(posts[i].high)}, false, style);
  }
}

}  // namespace

void PaintWall(const KyPaint& paint, const KyPath& footPath, const KyPath& topPath, KyWallKind kind,
               const KySimplePolygonStyle3D& style) {
  const bool closed = kind != KyWallKind::kOpen;
  KyChain feet = ChainThrough(footPath, closed);
  KyChain tops = ChainThrough(topPath, closed);
  // The left side is true if the ring runs anticlockwise as seen from above. An outer ring must,
  // and a hole must not, so that the right-hand side is away from the solid in both. Feet and tops
  // are reversed together to stay paired.
  if (closed && (glm::dot(NormalOf(feet), CenterOf(feet)) > 0) == (kind == KyWallKind::kHole)) {
    std::reverse(feet.begin(), feet.end());
    std::reverse(tops.begin(), tops.end());
  }
  const std::vector<Post> posts = PostsOf(feet, tops, closed);
  for (const Post& post : posts) {
    paint.batch.Cover(post.low);
    paint.batch.Cover(post.high);
  }
  if (style.IsFill()) PaintFaces(paint, posts, closed, style);
  if (const KyLineStyle3D* outline = OutlineOf(style)) PaintCorners(paint, posts, closed, *outline);
}

void PaintRoof(const KyPaint& paint, const KyRings& rings, const KySimplePolygonStyle3D& style) {
  PaintOutlines(paint, rings, style);
  if (!style.IsFill()) return;
  const KyPatch patch = PatchIn(rings, KyFit::kClose);
  const KyColor3 color = paint.Tint(style.GetFillColor());
  KySolids::Surface& surface = paint.batch.Get<KySolids>().SurfaceFor(color, style.IsUsingDepthTest());
  paint.batch.GetPickShapes().AddTriangles(patch.points, patch.triangles, true);
  // The surface may already hold other shapes, so the patch's indexes are mapped to those that
  // AddVertex returns.
  std::vector<std::uint32_t> vertices;
  vertices.reserve(patch.points.size());
  for (const KyVec3d& point : patch.points) {
    paint.batch.Cover(point);
    // The normal is straight up at each point, so a sloping roof is lit as if it were level.
    vertices.push_back(surface.AddVertex(point, glm::normalize(point), color));
  }
  for (const auto& [a, b, c] : patch.triangles) surface.AddTriangle(vertices[a], vertices[b], vertices[c]);
}

}  // namespace KyC
