#pragma once

#include <deque>

#include "engine/render/features/world_shader.h"

namespace KyC {

// What shows one entry of an analysis: parts of one primitive each, translucent, in two colours. A vertex is
// seen or hidden, and between the two the colour changes halfway, so that the border runs smoothly across
// the triangles.
class KyAnalysisShape {
 public:
  struct Colors {
    KyColor3 seen;
    KyColor3 hidden;
  };

  class Part {
   public:
    std::uint32_t AddVertex(const KyVec3d& world, bool seen = true);
    void AddIndices(std::initializer_list<std::uint32_t> indices) {
      indices_.insert(indices_.end(), indices);
    }

   private:
    friend class KyAnalysisShape;

    struct Vertex {
      KySplitPosition position;
      float seen;
      static constexpr KyAttribute kAttributes[] = {{3}, {3}, {1}};
    };

    Part(KyMesh::Primitive primitive, const Colors& colors) : primitive_(primitive), colors_(colors) {}

    KyMesh::Primitive primitive_;
    Colors colors_;
    std::vector<Vertex> vertices_;
    std::vector<std::uint32_t> indices_;
    KyMesh mesh_;
  };

  // It stays in place while others are added.
  Part& AddPart(KyMesh::Primitive primitive, const Colors& colors);
  // False once the GL context that it was uploaded to is lost: it must then be made anew.
  bool IsDrawable() const;
  // Uploads what is not yet on the GPU, and lets go of it here.
  void Draw(KyRenderArgs& args);

 private:
  std::deque<Part> parts_;
};

}  // namespace KyC
