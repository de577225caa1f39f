#pragma once

#include <glm/ext/vector_int2_sized.hpp>
#include <glm/ext/vector_int4_sized.hpp>

#include "engine/render/features/symbols/atlas.h"
#include "engine/render/features/symbols/pixel_box.h"
#include "engine/render/features/world_shader.h"

namespace KyC {

// Where a symbol is. Its quads face the eye, and are measured from its origin.
struct KyAnchor {
  KyVec3d world;
  glm::vec2 origin{0};  // in pixels from `world`
  bool depthTest = true;
  bool shrinks = false;        // with distance, toward the origin
  bool originShrinks = false;  // as the icon does that it lies beside
};

// How a quad's texels become colours. Those of an image are multiplied by `fore`. Those of a field say how
// many pixels deep in the shape a pixel lies: `bias` where the field is 0, and `slope` more where it is 1.
struct KyInk {
  glm::u8vec4 fore{0};
  glm::u8vec4 back{0};  // of the halo
  float slope = 0;      // 0 for an image
  float bias = 0;
  float halo = 0;

  bool operator==(const KyInk&) const = default;
};

// Symbols, each some textured quads, and the one mesh that draws them in order.
class KySymbolList {
 public:
  // The quads that follow belong to this symbol.
  void Begin(const KyAnchor& anchor) { symbols_.push_back({anchor, quads_.size()}); }
  // The ink blends from the quad's top edge to its bottom edge.
  void AddQuad(const KyCorners& corners, const KyPixelBox& texels, const KyInk& top, const KyInk& bottom);
  KyAtlas::Lease& GetLease() { return lease_; }

  const KyAnchor& GetAnchor(size_t symbol) const { return symbols_[symbol].anchor; }

  // Shows those whose flag is set, until it is called again.
  void Show(KyGlContext& context, const std::vector<bool>& shown);
  // Shows all for good, and keeps nothing but the mesh.
  void Freeze(KyGlContext& context);
  void Draw(KyRenderArgs& args, float opacity) const;
  // Over everything, with the offsets as pixels of the screen from `origin`: for symbols that are not in the
  // world, such as the head-up display's.
  void DrawOnScreen(KyRenderArgs& args, const glm::vec2& origin, float opacity) const;

 private:
  struct Vertex;

  struct Symbol {
    KyAnchor anchor;
    size_t firstQuad;
  };

  struct Quad {
    std::array<glm::i16vec2, 4> corners;
    std::array<glm::i16vec2, 2> texels;
    std::array<std::uint32_t, 2> inks;
  };

  std::uint32_t Intern(const KyInk& ink);
  void AppendVertices(size_t symbol, std::vector<Vertex>& vertices) const;

  std::vector<Symbol> symbols_;
  std::vector<Quad> quads_;
  std::vector<KyInk> inks_;
  std::vector<bool> shown_;
  KyAtlas::Lease lease_;
  KyMesh mesh_;
};

}  // namespace KyC
