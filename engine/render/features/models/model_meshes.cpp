/*
 * Turns the parts of a model into GPU meshes and textures, and draws many instances of a part with
 * one call. The constructor settles the textures; a mesh is built in `Draw`, when its part is
 * first needed in a given polygon mode and winding. Small parts are repeated within their mesh, so
 * `Draw` splits the instances into rounds of copies. `KySharedModels` keeps one such object for
 * each model and lets it go at the start of a frame once nobody else holds it.
 */
#include "engine/render/features/models/model_meshes.h"

#include <algorithm>

#include "engine/feature/model/gltf_reader.h"

namespace KyC {
namespace {

// Each round of an instanced draw has a price, which is high in software. So the mesh of a small part holds
// as many copies of it as come to this many vertices.
constexpr size_t kVerticesPerRound = 4096;

struct Vertex : KyModelVertex {
  static constexpr KyAttribute kAttributes[] = {{3}, {3}, {2}, {4, KyAttribute::kUnitByte}};
};

int DivideRoundingUp(int count, int by) { return (count + by - 1) / by; }

int CopiesOf(const KyModelPart& part) {
  // Counting triangles too keeps a part with few vertices but many triangles from being repeated
  // too often. A part of 500 vertices and 300 triangles gets 4096 / 500 = 8 copies, and one above
  // 4096 still gets 1.
  const size_t size = std::max(part.vertices.size(), part.indices.size() / 3);
  return static_cast<int>(std::max<size_t>(kVerticesPerRound / size, 1));
}

// The corners of each triangle that are drawn, in order.
std::vector<int> CornersFor(PolygonMode mode, bool mirrored) {
  if (mode == PolygonMode::kWireframe) return {0, 1, 1, 2, 2, 0};
  // A mirroring transform reverses the winding, so two corners are swapped to keep front faces in
  // front when back faces are culled. Wireframe lines have no winding and need no such swap.
  return mirrored ? std::vector{0, 2, 1} : std::vector{0, 1, 2};
}

KyMesh MakeMesh(KyGlContext& context, const KyModelPart& part, PolygonMode mode, bool mirrored) {
  const std::vector<int> corners = CornersFor(mode, mirrored);
  std::vector<Vertex> vertices;
  std::vector<std::uint32_t> indices;
  for (int copy = CopiesOf(part); copy > 0; --copy) {
    const auto first = static_cast<std::uint32_t>(vertices.size());
    for (const KyModelVertex& vertex : part.vertices) vertices.push_back({vertex});
    for (size_t triangle = 0; triangle < part.indices.size(); triangle += 3) {
      for (const int corner : corners) indices.push_back(first + part.indices[triangle + corner]);
    }
  }
  using enum KyMesh::Primitive;
  const auto primitive = mode == PolygonMode::kWireframe ? kLines
                         : mode == PolygonMode::kPoints  ? kPoints
                                                         : kTriangles;
  return {context, primitive, vertices, indices};
}

KyTexture::Wrap WrapOf(const KyModelMaterial& material) {
  using enum KyTexture::Wrap;
  return material.repeatsDown ? kBoth : material.repeatsAcross ? kEastWest : kNone;
}

}  // namespace

KyModelMeshes::KyModelMeshes(KyModelPtr model) : model_(std::move(model)) {
  std::map<std::pair<KyImagePtr, KyTexture::Wrap>, std::shared_ptr<KyTexture>> made;
  for (const KyModelPart& part : model_->parts) {
    const KyImagePtr& image = part.material.texture;
    const KyTexture::Wrap wrap = WrapOf(part.material);
    // Parts with the same image and wrap share one texture. A part without an image still gets a
    // null entry, so that `textures_` keeps the same indices as the model's parts.
    std::shared_ptr<KyTexture>& texture = made[{image, wrap}];
    if (image && !texture) texture = std::make_shared<KyTexture>([image] { return image; }, wrap);
    textures_.push_back(texture);
  }
}

void KyModelMeshes::Draw(size_t partIndex, PolygonMode mode, bool mirrored, int instances, KyProgram& program,
                         KyGlContext& context) {
  const KyModelPart& part = model_->parts[partIndex];
  KyMesh& mesh = meshes_[{partIndex, mode, mirrored}];
  if (!mesh.IsValid()) mesh = MakeMesh(context, part, mode, mirrored);

  // With 8 copies in the mesh, 10 instances take 2 rounds, and the second division then lowers the
  // copies to 5, so that no surplus is drawn. `instances` must be at least 1, since `rounds` is a
  // divisor.
  const int rounds = DivideRoundingUp(instances, CopiesOf(part));
  const int copies = DivideRoundingUp(instances, rounds);
  const size_t indicesPerCopy = part.indices.size() / 3 * CornersFor(mode, mirrored).size();
  program.Set("counts", glm::vec3(part.vertices.size(), copies, instances));
  mesh.DrawInstanced(copies * static_cast<int>(indicesPerCopy), rounds);
}

std::shared_ptr<KyModelMeshes> KySharedModels::Get(const KyModelPtr& model) {
  // The raw pointer is a sound key because the entry's meshes hold the model, so its address
  // cannot be reused while the entry exists.
  std::shared_ptr<KyModelMeshes>& meshes = models_[model.get()];
  if (!meshes) meshes = std::make_shared<KyModelMeshes>(model);
  return meshes;
}

void KySharedModels::BeginFrame() {
  std::erase_if(models_, [](const auto& entry) { return entry.second.use_count() == 1; });
  GetModelFiles().Expire();
}

}  // namespace KyC
