/*
 * Keeps the shapes, ground cuts and meshes of the scene's pits up to date and draws them.
 * Prepare() must come first in a frame: it remakes the shapes when the pits or the ground have
 * changed, and the cuts each time. Draw() then makes meshes from those shapes if none are left,
 * and draws each pit's walls and bottom with their own textures.
 */
#include "engine/render/pits/pit_renderer.h"

#include "engine/render/render_args.h"
#include "engine/render/shaders/pit.h"

namespace KyC {

void KyPitRenderer::Prepare(const KyPits& pits, const KyGroundShape& ground, KyRenderArgs& args) {
  // Pits are few, so any height that changes anywhere makes them again.
  const std::tuple madeFor(pits.GetVersion(), ground.GetVersion(), ground.GetHeightChangeCount());
  if (madeFor != madeFor_) {
    madeFor_ = madeFor;
    const auto heightAt = [&](const KyPoint3d& place) { return ground.DrawnHeightAt(place); };
    shapes_.clear();
    for (const KyGeoPit* pit : pits.GetList()) {
      if (KyPitShape shape = ShapeOf(*pit, heightAt); !shape.IsEmpty()) shapes_.push_back(std::move(shape));
    }
    // Left empty here; Draw() makes them again from the new shapes.
    meshes_.clear();
  }
  // Outside the check above, since the table holds origins relative to the eye, which moves
  // without any pit changing.
  cuts_.Prepare(shapes_, args.GetFrame().view, args.GetRenderDevice().GetContext());
}

double KyPitRenderer::GetGreatestDepth() const {
  double deepest = 0;
  for (const KyPitShape& shape : shapes_) deepest = std::max(deepest, shape.Depth());
  return deepest;
}

void KyPitRenderer::Draw(KyRenderArgs& args) {
  if (shapes_.empty()) return;
  KyRenderDevice& device = args.GetRenderDevice();
  if (meshes_.empty() || !meshes_.front().IsValid()) {
    meshes_.clear();
    for (const KyPitShape& shape : shapes_) meshes_.emplace_back(device.GetContext(), shape);
  }
  wall_.Update(device.GetDigBodyTextureParam());
  bottom_.Update(device.GetDigBottomTextureParam());
  const KyView& view = args.GetFrame().view;
  KyProgram& program = device.Use(Shaders::pit, KyDrawState::kOpaque);
  program.Set("eyeToClip", view.EyeToClip());
  for (const KyPitMeshes& meshes : meshes_) {
    // Subtracted before narrowing to floats, so that the large distances from the earth's centre
    // cancel first.
    program.Set("center", glm::vec3(meshes.center - view.eye));
    program.Set("dirt", wall_.texture).Set("scale", wall_.scale);
    meshes.walls.Draw();
    program.Set("dirt", bottom_.texture).Set("scale", bottom_.scale);
    meshes.bottom.Draw();
  }
}

void KyPitRenderer::Dirt::Update(const KyTextureParam& param) {
  using enum KyTextureParam::SizeType;
  scale = {param.uSize, param.vSize, param.uSizeType == kMetres, param.vSizeType == kMetres};
  // The scale may change while the image stays, so it is set before this return; only another
  // image makes a new texture.
  if (param.GetImageData() == image) return;
  image = param.GetImageData();
  texture = KyTexture([image = image] { return image; }, KyTexture::Wrap::kBoth);
}

}  // namespace KyC
