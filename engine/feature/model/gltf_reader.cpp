/*
 * Builds a drawable model from the bytes of a glTF file. SceneReader walks the nodes from the
 * scene's roots, carrying each one's transform down to its children, and counts a primitive
 * against the limits before ReadPrimitive decodes it. The pieces are then merged into one part per
 * material. Faults on the way are thrown, and ReadGltf turns them into a report and a null model.
 */
#include "engine/feature/model/gltf_reader.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/gtc/type_ptr.hpp>

#include <algorithm>

#include "engine/feature/model/gltf_primitive.h"
#include "platform/system.h"

namespace KyC {
namespace Gltf {
namespace {

// Many nodes can show one mesh, so these are counted as the tree is walked.
constexpr size_t kMaxElements = 8'000'000;  // vertices and indices
constexpr size_t kMaxPrimitives = 200'000;
// This also bounds the search in PartFor, which goes through the parts one by one.
constexpr size_t kMaxMaterials = 1024;

// A file's y is up, and its z points south.
const glm::dmat4 kFileToLocal(glm::dmat3(1, 0, 0, 0, 0, 1, 0, -1, 0));

// A full matrix wins over the separate parts, and a list of the wrong length counts as absent. The
// parts are multiplied so that a point is scaled first, then turned, then moved.
glm::dmat4 TransformOf(const tinygltf::Node& node) {
  if (node.matrix.size() == 16) return glm::make_mat4(node.matrix.data());
  glm::dmat4 transform(1);
  if (node.translation.size() == 3) {
    transform = glm::translate(transform, glm::make_vec3(node.translation.data()));
  }
  if (const std::vector<double>& turn = node.rotation; turn.size() == 4) {
    // glTF stores a quaternion as x, y, z, w, but the constructor takes w first. Normalizing keeps
    // a rounded quaternion from scaling the node.
    transform *= glm::mat4_cast(glm::normalize(glm::dquat(turn[3], turn[0], turn[1], turn[2])));
  }
  if (node.scale.size() == 3) transform = glm::scale(transform, glm::make_vec3(node.scale.data()));
  return transform;
}

// A wrong length or an entry that is no number becomes NAN, which the finite check below turns
// into no place. So does a y beyond 90 either way; the model itself still loads.
std::optional<KyPoint3d> PlaceIn(const tinygltf::Value& extras) {
  if (!extras.Has("position")) return std::nullopt;
  const tinygltf::Value& position = extras.Get("position");
  const auto number = [&](int i) {
    return position.ArrayLen() == 3 && position.Get(i).IsNumber() ? position.Get(i).GetNumberAsDouble() : NAN;
  };
  const KyPoint3d place{number(0), number(1), number(2)};
  return KyMath::IsFinite(place) && std::abs(place.y) <= 90 ? std::optional(place) : std::nullopt;
}

// Gathers the meshes of a file's scene by material.
class SceneReader {
 public:
  explicit SceneReader(File& file) : file_(file) {}

  // It moves the model out, so it may be called just once, on a reader that is about to go.
  KyModelData Read() && {
    Require(!file_->scenes.empty(), "it has no scene");
    // A negative default scene means that the file names none, and the first is taken.
    Walk(At(file_->scenes, std::max(file_->defaultScene, 0)).nodes);
    Require(!model_.parts.empty(), "it has no triangles");
    model_.place = PlaceIn(file_->asset.extras);
    return std::move(model_);
  }

 private:
  void Walk(const std::vector<int>& roots) {
    std::vector<std::pair<int, glm::dmat4>> waiting;
    std::vector<bool> seen(file_->nodes.size());
    const auto meet = [&](int index, const glm::dmat4& parent) {
      // At checks the index here, so this must come before the unchecked look into `seen`.
      waiting.emplace_back(index, parent * TransformOf(At(file_->nodes, index)));
      // A second meeting means a loop or a shared child. Without this, a node that is its own
      // child would keep the walk going without end.
      Require(!seen[index], "its nodes are not a tree");
      seen[index] = true;
    };
    // The roots start from the change of axes, which takes the file's (1, 2, 3) to (1, -3, 2):
    // east, north and up.
    for (const int root : roots) meet(root, kFileToLocal);
    for (size_t next = 0; next < waiting.size(); ++next) {  // NOLINT(modernize-loop-convert): meet adds
      // This must be a copy, because `meet` can make the list grow and move its elements.
      const auto [index, transform] = waiting[next];
      const tinygltf::Node& node = file_->nodes[index];
      for (const int child : node.children) meet(child, transform);
      if (node.mesh >= 0) AddMesh(At(file_->meshes, node.mesh), transform);
    }
  }

  void AddMesh(const tinygltf::Mesh& mesh, const glm::dmat4& transform) {
    for (const tinygltf::Primitive& primitive : mesh.primitives) {
      Charge(primitive);
      const KyModelPart piece = ReadPrimitive(file_, primitive, transform);
      if (!piece.indices.empty()) Append(piece, PartFor(piece.material));
    }
  }

  // Before it is read, so that nothing huge is ever allocated.
  void Charge(const tinygltf::Primitive& primitive) {
    const auto countOf = [&](int accessor) {
      // The cap keeps the sums below from overflowing, whatever count a file claims, and a capped
      // count with corners still exceeds the limit.
      return std::min(At(file_->accessors, accessor).count, kMaxElements);
    };
    const auto positions = primitive.attributes.find("POSITION");
    const size_t vertices = positions == primitive.attributes.end() ? 0 : countOf(positions->second);
    const size_t given = primitive.indices < 0 ? vertices : countOf(primitive.indices);
    // A strip or fan of n indices gives fewer than n triangles, so three times n is a safe upper
    // bound.
    const size_t corners = primitive.mode == TINYGLTF_MODE_TRIANGLES ? given : 3 * given;
    // Flat shading makes a vertex as well as an index for every corner, so corners count twice
    // without normals. A list of 24 vertices and 36 indices costs 60 with normals and 96 without.
    elements_ += vertices + (primitive.attributes.contains("NORMAL") ? corners : 2 * corners);
    Require(elements_ <= kMaxElements && ++primitives_ <= kMaxPrimitives, "it is too large");
  }

  // Textures are compared by pointer, not by their pixels. The answer is a reference into the list
  // of parts, good until another part is added.
  KyModelPart& PartFor(const KyModelMaterial& material) {
    for (KyModelPart& part : model_.parts) {
      if (part.material == material) return part;
    }
    Require(model_.parts.size() < kMaxMaterials, "it has too many materials");
    return model_.parts.emplace_back(KyModelPart{material, {}, {}});
  }

  void Append(const KyModelPart& piece, KyModelPart& part) {
    // Taken before the insertion, since the piece counts its vertices from 0: after 100 vertices,
    // its index 2 becomes 102.
    const auto first = static_cast<std::uint32_t>(part.vertices.size());
    part.vertices.insert(part.vertices.end(), piece.vertices.begin(), piece.vertices.end());
    for (const std::uint32_t index : piece.indices) {
      part.indices.push_back(first + index);
      // Going by index leaves vertices that no triangle uses out of the bounds.
      model_.Cover(piece.vertices[index].position);
    }
  }

  File& file_;
  KyModelData model_;
  size_t elements_ = 0;
  size_t primitives_ = 0;
};

}  // namespace
}  // namespace Gltf

KyModelPtr ReadGltf(std::string_view bytes, const KyString& path) {
  try {
    Gltf::File file(bytes, path);
    return std::make_shared<KyModelData>(Gltf::SceneReader(file).Read());
  } catch (const std::exception& fault) {
    if (*fault.what()) Platform::Report("cannot use the model " + path.Bytes() + ": " + fault.what());
    return nullptr;
  }
}

KyFileCache<const KyModelData>& GetModelFiles() {
  static KyFileCache<const KyModelData> files(ReadGltf);
  return files;
}

}  // namespace KyC
