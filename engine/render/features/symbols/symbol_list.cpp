#include "engine/render/features/symbols/symbol_list.h"

#include "engine/render/shaders/hud_symbol.h"
#include "engine/render/shaders/symbol.h"
#include "platform/saturate.h"

namespace KyC {
namespace {

// These are also in symbol.vert.
constexpr float kStepsPerPixel = 16;
constexpr float kStepsPerTexel = 4;
enum Flag { kDepthTest = 1, kShrinks = 2, kOriginShrinks = 4 };

std::int16_t ToSteps(float value, float steps = kStepsPerPixel) {
  return Platform::Saturate<std::int16_t>(std::floor(value * steps + 0.5f));
}

glm::i16vec2 ToSteps(const glm::vec2& value, float steps = kStepsPerPixel) {
  return {ToSteps(value.x, steps), ToSteps(value.y, steps)};
}

std::vector<std::uint32_t> QuadIndices(size_t vertexCount) {
  std::vector<std::uint32_t> indices;
  indices.reserve(vertexCount / 4 * 6);
  for (std::uint32_t first = 0; first < vertexCount; first += 4) {
    for (const std::uint32_t corner : {0, 1, 2, 2, 1, 3}) indices.push_back(first + corner);
  }
  return indices;
}

}  // namespace

struct KySymbolList::Vertex {
  KySplitPosition position;
  glm::i16vec4 offsets;  // the origin and the corner
  glm::i16vec2 texel;
  glm::i16vec4 edge;  // slope, bias, halo and flags
  glm::u8vec4 fore;
  glm::u8vec4 back;

  using enum KyAttribute::Type;
  static constexpr KyAttribute kAttributes[] = {
      {3}, {3}, {4, kShort}, {2, kShort}, {4, kShort}, {4, kUnitByte}, {4, kUnitByte}};
};

void KySymbolList::AddQuad(const KyCorners& corners, const KyPixelBox& texels, const KyInk& top,
                           const KyInk& bottom) {
  quads_.push_back({{ToSteps(corners[0]), ToSteps(corners[1]), ToSteps(corners[2]), ToSteps(corners[3])},
                    {ToSteps(texels.least, kStepsPerTexel), ToSteps(texels.greatest, kStepsPerTexel)},
                    {Intern(top), Intern(bottom)}});
}

void KySymbolList::Show(KyGlContext& context, const std::vector<bool>& shown) {
  if (shown == shown_) return;
  shown_ = shown;
  std::vector<Vertex> vertices;
  vertices.reserve(4 * quads_.size());
  for (size_t symbol = 0; symbol < symbols_.size(); ++symbol) {
    if (shown[symbol]) AppendVertices(symbol, vertices);
  }
  mesh_ = vertices.empty()
              ? KyMesh()
              : KyMesh(context, KyMesh::Primitive::kTriangles, vertices, QuadIndices(vertices.size()));
}

void KySymbolList::Freeze(KyGlContext& context) {
  Show(context, std::vector<bool>(symbols_.size(), true));
  KySymbolList frozen;
  frozen.lease_ = lease_;
  frozen.mesh_ = std::move(mesh_);
  *this = std::move(frozen);
}

void KySymbolList::Draw(KyRenderArgs& args, float opacity) const {
  if (!mesh_.IsValid()) return;
  auto& atlas = args.GetShared<KyAtlas>();
  const KyView& view = args.GetFrame().view;
  UseWorldShader(args, Shaders::symbol, KyDrawState::kTranslucent, opacity)
      .Set("atlas", atlas.GetTexture())
      .Set("atlasSize", atlas.GetSize())
      .Set("pixelRatio", args.GetRenderDevice().GetPixelRatio())
      .Set("pixelRight", glm::vec3(view.right / view.focalLength))
      .Set("pixelDown", glm::vec3(-view.up / view.focalLength));
  mesh_.Draw();
}

void KySymbolList::DrawOnScreen(KyRenderArgs& args, const glm::vec2& origin, float opacity) const {
  if (!mesh_.IsValid()) return;
  auto& atlas = args.GetShared<KyAtlas>();
  KyRenderDevice& device = args.GetRenderDevice();
  device.Use(Shaders::hud_symbol, KyDrawState::kOverlay)
      .Set("screenSize", glm::vec2(args.GetFrame().view.size))
      .Set("origin", origin)
      .Set("opacity", opacity)
      .Set("atlas", atlas.GetTexture())
      .Set("atlasSize", atlas.GetSize())
      .Set("pixelRatio", device.GetPixelRatio());
  mesh_.Draw();
}

// Neighbouring symbols mostly look alike, so a short look back finds most repeats.
std::uint32_t KySymbolList::Intern(const KyInk& ink) {
  constexpr size_t kLookBack = 8;
  const size_t oldest = inks_.size() - std::min(inks_.size(), kLookBack);
  for (size_t i = inks_.size(); i-- > oldest;) {
    if (inks_[i] == ink) return static_cast<std::uint32_t>(i);
  }
  inks_.push_back(ink);
  return static_cast<std::uint32_t>(inks_.size() - 1);
}

void KySymbolList::AppendVertices(size_t symbol, std::vector<Vertex>& vertices) const {
  const auto& [anchor, firstQuad] = symbols_[symbol];
  const size_t end = symbol + 1 < symbols_.size() ? symbols_[symbol + 1].firstQuad : quads_.size();
  const KySplitPosition position(anchor.world);
  const glm::i16vec2 origin = ToSteps(anchor.origin);
  const int flags =
      anchor.depthTest * kDepthTest | anchor.shrinks * kShrinks | anchor.originShrinks * kOriginShrinks;
  for (size_t i = firstQuad; i < end; ++i) {
    const Quad& quad = quads_[i];
    for (const int row : {0, 1}) {
      const KyInk& ink = inks_[quad.inks[row]];
      const glm::i16vec4 edge(ToSteps(ink.slope), ToSteps(ink.bias), ToSteps(ink.halo), flags);
      for (const int column : {0, 1}) {
        vertices.push_back({position, glm::i16vec4(origin, quad.corners[2 * row + column]),
                            glm::i16vec2(quad.texels[column].x, quad.texels[row].y), edge, ink.fore,
                            ink.back});
      }
    }
  }
}

}  // namespace KyC
