/*
 * Gathers placed models into groups that share a model and a way of drawing, and draws each group
 * part by part with instanced calls. `Add` appends a fixed number of rows for each instance to its
 * group. `GetMark`, `Measure` and `Clip` work on the rows added since a mark, so they must run
 * before `Upload` hands the rows over to the GPU table. `Draw` then sorts the parts into the
 * opaque and the translucent pass.
 */
#include "engine/render/features/models/models.h"

#include <glm/matrix.hpp>

#include <array>

#include "engine/render/features/world_shader.h"
#include "engine/render/shaders/model.h"

namespace KyC {
namespace {

constexpr double kMaxReach = 1e9;  // metres from a model's origin
constexpr double kPointPixels = 3;
// A model that shows through everything is drawn this much nearer in depth, and so still hides its own back.
constexpr float kOnTopDepthScale = 1.0f / 128;

glm::vec4 ToVector(const KyColor3& color) { return glm::vec4(ToBytes(color)) / 255.0f; }

// One instance, as model.vert reads it. A colour c of the model is drawn as c * gain + bias, which serves the
// entity colour, the single colour and the tint alike. The last row is the plane that clips it: the normal,
// and how far along it from the origin the cut lies.
constexpr int kRowsPerInstance = 7;
constexpr int kClipRow = 6;

std::array<glm::vec4, kRowsPerInstance> InstanceRows(const KyPaint& paint, const KySplitPosition& origin,
                                                     const glm::mat3& axes, bool mirrored,
                                                     const KyEntityStyle3D& style) {
  const glm::vec4 ofWhite = ToVector(paint.Tint(style.GetEntityColor()));
  // The bias is what black becomes, and the gain is the rest of the way to what white becomes. If
  // white is tinted to 0.8 and black to 0.2, the gain is 0.6 and a model's 0.5 is drawn as 0.5.
  // With a single colour the gain is 0, so the model's own colours drop out.
  const glm::vec3 bias = style.IsUsingSingleColor() ? ofWhite : ToVector(paint.Tint({0, 0, 0}));
  return {{{axes[0], origin.high.x},
           {axes[1], origin.high.y},
           {axes[2], origin.high.z},
           {origin.low, mirrored ? -1 : 1},
           {glm::vec3(ofWhite) - bias, ofWhite.a},
           {bias, style.IsUsingLight()},
           {0, 0, 0, 0}}};
}

KyVec3d OriginOf(const glm::vec4* rows) {
  // The parts are added as doubles. At 6,378,137 metres neighbouring floats lie half a metre
  // apart, so a float sum would lose the low part.
  return KyVec3d(rows[0].w, rows[1].w, rows[2].w) + KyVec3d(glm::vec3(rows[3]));
}

glm::dmat3 AxesOf(const glm::vec4* rows) {
  return glm::dmat3(glm::vec3(rows[0]), glm::vec3(rows[1]), glm::vec3(rows[2]));
}

PolygonMode ModeOf(const KyEntityStyle3D& style) {
  const PolygonMode mode = style.GetPolygonMode();
  return mode == PolygonMode::kWireframe || mode == PolygonMode::kPoints ? mode : PolygonMode::kSolid;
}

}  // namespace

void KyModels::Add(const KyPaint& paint, const KyModelPtr& model, const KyVec3d& origin,
                   const glm::dmat3& axes, const KyEntityStyle3D& style) {
  const KyVec3d half = (model->greatest - model->least) / 2.0;
  const KyVec3d center = origin + axes * (model->least + half);
  const KyVec3d stretch(glm::length(axes[0]), glm::length(axes[1]), glm::length(axes[2]));
  // With axes at right angles this sphere reaches the corners of the turned box. A half size of
  // (1, 2, 2) scaled by 2 gives (2, 4, 4), and so a radius of 6.
  const double radius = glm::length(stretch * half);
  // Written as a negation so that NaN in the place or axes also rejects the instance, before it
  // can reach the batch's bounds or the pick shapes.
  if (!(glm::length(center) + radius < kMaxReach)) return;
  paint.batch.Cover(center, radius);
  paint.batch.GetPickShapes().AddModel(model, origin, axes, center, radius);

  // A negative determinant means that the axes mirror the model, which needs a mesh of the other
  // winding and therefore another group. An alpha of NaN counts as translucent.
  const Manner manner{.model = model.get(),
                      .mode = ModeOf(style),
                      .mirrored = glm::determinant(axes) < 0,
                      .bothFaces = style.IsUsingBothFace(),
                      .textured = style.IsUsingTexture(),
                      .translucent = !(paint.Tint(style.GetEntityColor()).alpha >= 1),
                      .depthTest = style.IsUsingDepthTest()};
  Group& group = GroupFor(manner, model, paint.args);
  const auto rows = InstanceRows(paint, origin, axes, manner.mirrored, style);
  group.rows.insert(group.rows.end(), rows.begin(), rows.end());
  ++group.count;
}

KyModels::Group& KyModels::GroupFor(const Manner& manner, const KyModelPtr& model, KyRenderArgs& args) {
  for (Group& group : groups_) {
    if (group.manner == manner) return group;
  }
  // Groups are only ever appended, so a mark's indices stay valid. The returned reference does not
  // outlast the next addition, which may move the groups.
  return groups_.emplace_back(Group{manner, args.GetShared<KySharedModels>().Get(model)});
}

template <class Self, class Visit>
void KyModels::ForEachSince(Self& self, const Mark& since, Visit visit) {
  for (size_t i = 0; i < self.groups_.size(); ++i) {
    auto& group = self.groups_[i];
    // A group beyond the end of the mark is newer than it and is visited from its first instance.
    // With a mark of {3, 1} and counts of 3, 4 and 2, this skips the first group, then visits
    // instances 1 to 3 of the second and both of the third.
    for (int instance = i < since.size() ? since[i] : 0; instance < group.count; ++instance) {
      visit(group, &group.rows[instance * kRowsPerInstance]);
    }
  }
}

KyModels::Mark KyModels::GetMark() const {
  Mark mark;
  for (const Group& group : groups_) mark.push_back(group.count);
  return mark;
}

void KyModels::Measure(const Mark& since, KyClipExtent& extent) const {
  ForEachSince(*this, since, [&](const Group& group, const glm::vec4* rows) {
    const KyVec3d origin = OriginOf(rows);
    const glm::dmat3 axes = AxesOf(rows);
    const KyModelData& model = *group.manner.model;
    // Each bit picks the greater or lesser side along one axis: corner 5, binary 101, takes the
    // greatest x, least y and greatest z. All eight are needed, as a turned box may reach furthest
    // with any of them.
    for (int corner = 0; corner < 8; ++corner) {
      const KyVec3d own((corner & 1 ? model.greatest : model.least).x,
                        (corner & 2 ? model.greatest : model.least).y,
                        (corner & 4 ? model.greatest : model.least).z);
      extent.Add(origin + axes * own);
    }
  });
}

void KyModels::Clip(const Mark& since, const KyClipPlane& plane) {
  ForEachSince(*this, since, [&](const Group&, glm::vec4* rows) {
    // The distance is taken from the instance's own origin, so each instance of one feature gets
    // its own value for the same plane.
    rows[kClipRow] = {glm::vec3(plane.normal), -plane.Above(OriginOf(rows))};
  });
}

void KyModels::Upload(KyGlContext& context) {
  // `count` outlives the rows, and `Draw` relies on it for the number of instances.
  for (Group& group : groups_) group.table = KyVectorTable(context, std::move(group.rows));
}

void KyModels::Draw(KyPass pass, KyRenderArgs& args, float opacity) {
  if (pass != KyPass::kOpaque && pass != KyPass::kTranslucent) return;
  for (const Group& group : groups_) {
    for (size_t part = 0; part < group.meshes->GetParts().size(); ++part) {
      DrawPart(group, part, pass, args, opacity);
    }
  }
}

void KyModels::DrawPart(const Group& group, size_t part, KyPass pass, KyRenderArgs& args, float opacity) {
  const Manner& manner = group.manner;
  const KyModelMaterial& material = group.meshes->GetParts()[part].material;
  // Decided for each part, so one model can be split between the passes: a blended window waits
  // for the translucent pass while the body is drawn in the opaque one. An `opacity` below 1 moves
  // every part to the translucent pass.
  const bool translucent = material.blended || manner.translucent || opacity < 1;
  if (translucent != (pass == KyPass::kTranslucent)) return;

  KyDrawState state = translucent ? KyDrawState::kTranslucent : KyDrawState::kOpaque;
  state.cullBackFaces = !material.doubleSided && !manner.bothFaces;
  const bool textured = manner.textured && material.texture;
  KyRenderDevice& device = args.GetRenderDevice();
  KyProgram& program = UseWorldShader(args, Shaders::model, state, opacity)
                           .Set("instances", group.table, 0)
                           .Set("pointSize", kPointPixels * device.GetPixelRatio())
                           .Set("textured", textured ? 1.0f : 0.0f)
                           .Set("alphaCutoff", material.alphaCutoff)
                           .Set("blended", material.blended ? 1.0f : 0.0f)
                           .Set("depthScale", manner.depthTest ? 1 : kOnTopDepthScale);
  // Without an image the part's texture entry is null, so it must not be fetched.
  if (textured) program.Set("image", group.meshes->GetTexture(part), 1);
  group.meshes->Draw(part, manner.mode, manner.mirrored, group.count, program, device.GetContext());
}

}  // namespace KyC
