#pragma once

#include <optional>
#include <vector>

#include "engine/device/view.h"
#include "engine/feature/feature.h"
#include "engine/feature/model/model_data.h"
#include "engine/render/features/surfaces/plane.h"
#include "engine/render/features/symbols/pixel_box.h"

namespace KyC {

// A pixel to pick at, and how near a point or line must come to it.
struct KyPickQuery {
  KyPickQuery(const KyView& seen, const KyVec2d& at, double pointPixels, double linePixels)
      : view(seen),
        pixel(at),
        ray(seen.RayThrough(at)),
        pointTolerance(pointPixels),
        lineTolerance(linePixels) {}

  // Whether a sphere comes within that many pixels of the ray.
  bool Nears(const KyVec3d& center, double radius, double pixels) const;

  const KyView& view;
  KyVec2d pixel;
  KyRay ray;
  double pointTolerance;  // in pixels
  double lineTolerance;
  bool withSymbols = true;  // markers, icons and labels
};

// What a pick found, and how far from the eye.
struct KyPickHit {
  enum class Rank { kSymbol, kLine, kSurface };  // what is drawn over what, where they meet

  // Whether this lies in front of the other, as the picture shows them.
  bool IsBefore(const KyPickHit& other) const;

  KyFeature* feature = nullptr;
  KyVec3d world{0};
  double distance = 0;
  Rank rank = Rank::kSurface;
  // How far toward the eye it stands, in metres: a symbol rises off the ground that it stands on.
  double rise = 0;
};

// The shapes of a batch's features as the pointer meets them: symbols by their boxes on the screen, lines by
// their distance from the pointer, surfaces and models by their triangles.
class KyPickShapes {
 public:
  // What is added next belongs to this feature.
  void Begin(KyFeature& feature) { feature_ = &feature; }

  // `box` is in pixels from the place's pixel.
  void AddSymbol(const KyVec3d& world, const KyPixelBox& box);
  // A pipe's `radius` is in metres, a line's `halfWidth` in pixels.
  void AddLine(const std::vector<KyVec3d>& track, float halfWidth, double radius = 0);
  // A solid's are walls and roofs, which the ground hides; a sheet's are laid on it, or float.
  void AddTriangles(const std::vector<KyVec3d>& points, const KyTriangles& triangles, bool solid);
  // `axes` take the model's metres to world space, and may scale. The sphere about it is the drawing's.
  void AddModel(const KyModelPtr& model, const KyVec3d& origin, const glm::dmat3& axes, const KyVec3d& center,
                double radius);

  // How many pixels the widest symbol or line reaches beyond the places that it covers.
  float GetPixelReach() const { return pixelReach_; }

  // Keeps in `best` whichever hit lies in front.
  void Pick(const KyPickQuery& query, std::optional<KyPickHit>& best) const;

 private:
  struct Symbol {
    KyFeature* feature;
    KyVec3d world;
    KyPixelBox box;
  };
  struct Line {
    KyFeature* feature;
    size_t first;
    size_t count;
    float halfWidth;
    double radius;
    KyVec3d center;
    double reach;
  };
  struct Mesh {
    KyFeature* feature;
    size_t first;  // of three corners each
    size_t count;
    KyVec3d center;
    double reach;
    bool solid;
  };
  struct Model {
    KyFeature* feature;
    KyModelPtr data;
    KyVec3d origin;
    glm::dmat3 axes;
    KyVec3d center;
    double reach;
  };

  static void PickSymbol(const KyPickQuery& query, const Symbol& symbol, std::optional<KyPickHit>& best);
  void PickLine(const KyPickQuery& query, const Line& line, std::optional<KyPickHit>& best) const;
  void PickMesh(const KyPickQuery& query, const Mesh& mesh, std::optional<KyPickHit>& best) const;
  static void PickModel(const KyPickQuery& query, const Model& model, std::optional<KyPickHit>& best);

  KyFeature* feature_ = nullptr;
  float pixelReach_ = 0;
  std::vector<Symbol> symbols_;
  std::vector<KyVec3d> linePoints_;
  std::vector<Line> lines_;
  std::vector<KyVec3d> corners_;
  std::vector<Mesh> meshes_;
  std::vector<Model> models_;
};

}  // namespace KyC
