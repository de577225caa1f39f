#pragma once

#include <algorithm>
#include <array>

#include "engine/feature/styles/line_type.h"
#include "engine/render/features/lines/track.h"
#include "engine/render/features/world_shader.h"

namespace KyC {

// Where in a frame a ribbon is drawn.
struct KyRibbonStage {
  bool onGround = false;
  bool depthTest = false;

  KyPass Pass() const { return onGround && depthTest ? KyPass::kGroundLines : KyPass::kTranslucent; }
  // Drawn with neither depth test nor depth write.
  bool IsOverlay(const KyRenderArgs& args) const;
  // Sets the uniforms of shaders/ribbon_fragment.glsl too.
  KyProgram& Use(KyRenderArgs& args, const KyShaderSource& shaders, float opacity) const;

  bool operator==(const KyRibbonStage&) const = default;

 private:
  bool IsOverTerrain(const KyRenderArgs& args) const;
};

// One end of a piece of a track, as shaders/ribbon.glsl reads it.
struct KyRibbonEnd {
  KyRibbonEnd(const KyTrack& track, size_t index, double pieceStart);

  KySplitPosition position;
  glm::vec3 arriving{0};
  glm::vec3 leaving{0};
  float start;  // metres along the track to the piece
  static constexpr KyAttribute kAttributes[] = {{3}, {3}, {3}, {3}, {1}};
};

// For shaders/dashes.glsl, which knows only the named types.
std::uint8_t ToByte(KyELineType type);

// Tracks as bands that face the eye, with a quad for each piece. `Look` is the rest of a vertex: what the
// shaders need to paint on the band.
template <class Look>
class KyRibbons : public KyDrawable {
 public:
  void Add(const KyTrack& track, const Look& look, KyRibbonStage stage) {
    Group& group = *std::find_if(groups_.begin(), groups_.end(),
                                 [&](const Group& candidate) { return candidate.stage == stage; });
    // Each place ends one piece and starts the next, so it is worked out once for both.
    Vertex from{{track, 0, 0}, look};
    double start = 0;
    for (size_t i = 1; i < track.size(); ++i) {
      Vertex to{{track, i, start}, look};
      from.end.start = to.end.start;
      std::vector<Vertex>& vertices = group.RoomForQuad();
      for (const Vertex* end : {&from, &from, &to, &to}) vertices.push_back(*end);
      start += glm::distance(track[i - 1], track[i]);
      from = to;
    }
  }

  void Upload(KyGlContext& context) override {
    for (Group& group : groups_) {
      const std::vector<std::vector<Vertex>> blocks = std::exchange(group.blocks, {});
      if (blocks.empty()) continue;
      size_t quads = 0;
      for (const std::vector<Vertex>& block : blocks) quads += block.size() / 4;
      std::vector<std::uint32_t> indices(quads * 6);
      constexpr std::uint32_t kQuad[] = {0, 1, 2, 1, 3, 2};
      for (std::uint32_t i = 0; i < indices.size(); ++i) indices[i] = i / 6 * 4 + kQuad[i % 6];
      group.mesh = KyMesh(context, KyMesh::Primitive::kTriangles, blocks, indices);
    }
  }

  void Draw(KyPass pass, KyRenderArgs& args, float opacity) override {
    for (const Group& group : groups_) {
      if (!group.mesh.IsValid() || group.stage.Pass() != pass) continue;
      UseShaders(group.stage, args, opacity);
      group.mesh.Draw();
    }
  }

 private:
  virtual void UseShaders(KyRibbonStage stage, KyRenderArgs& args, float opacity) = 0;

  struct Vertex {
    KyRibbonEnd end;
    Look look;
    static constexpr auto kAttributes = [] {
      std::array<KyAttribute, std::size(KyRibbonEnd::kAttributes) + std::size(Look::kAttributes)> all{};
      auto next = all.begin();
      for (const KyAttribute& attribute : KyRibbonEnd::kAttributes) *next++ = attribute;
      for (const KyAttribute& attribute : Look::kAttributes) *next++ = attribute;
      return all;
    }();
  };

  // The vertices are gathered in blocks, each twice the size of the one before up to a limit, so that none is
  // ever moved as they grow.
  struct Group {
    static constexpr size_t kFirstBlock = 64;
    static constexpr size_t kLargestBlock = 1 << 14;

    std::vector<Vertex>& RoomForQuad() {
      if (blocks.empty() || blocks.back().size() + 4 > blocks.back().capacity()) {
        const size_t size =
            blocks.empty() ? kFirstBlock : std::min(blocks.back().capacity() * 2, kLargestBlock);
        blocks.emplace_back().reserve(size);
      }
      return blocks.back();
    }

    KyRibbonStage stage;
    std::vector<std::vector<Vertex>> blocks{};
    KyMesh mesh{};
  };

  // Those without the depth test come last, to cover the others.
  std::array<Group, 4> groups_{{{{true, true}}, {{false, true}}, {{true, false}}, {{false, false}}}};
};

}  // namespace KyC
