#include "engine/render/surface/globe_surface.h"

#include "engine/render/render_args.h"
#include "engine/render/shaders/ground.h"
#include "engine/render/shaders/ground_detailed.h"
#include "engine/render/surface/tile_mesh.h"
#include "engine/render/surface/tile_selection.h"
#include "engine/render/tiles/tile_stream.h"

namespace KyC {
namespace {

constexpr size_t kMaxCachedMeshes = 512;
// Across a ground tile on the screen, beyond which pictures of 256 pixels would blur, and a terrain's slopes
// would lose their shape between its vertices.
constexpr double kMaxDetailedTilePixels = 400;

}  // namespace

void KyGlobeSurface::Draw(KyRenderArgs& args) {
  const KyView& view = args.GetFrame().view;
  KyRenderDevice& device = args.GetRenderDevice();
  // Pictures and heights both need more of the ground's shader, and more detail than a tile's sag alone asks
  // for.
  const bool detailed = !imageLayers_.empty() || (terrains_ && terrains_->GetCount() > 0);
  KyProgram& program =
      device.Use(detailed ? Shaders::ground_detailed : Shaders::ground, KyDrawState::kOpaque);
  program.Set("eyeToClip", view.EyeToClip())
      .Set("eye", glm::vec3(view.eye / kEarthRadius))
      .Set("haze", args.GetFrame().haze)
      .Set("picture", device.GetSceneBkTexture())
      .Set("light", glm::vec3(args.GetFrame().light))
      .Set("reliefShading",
           terrains_ && terrains_->GetCount() > 0 && args.GetDisplaySettings().IsTerrainUsingLight() ? 1.0f
                                                                                                     : 0.0f);
  grain_.SetForFrame(program, view.EyeHeight());
  imagery_.Begin(std::exchange(imageLayers_, {}), program, device.GetContext());

  ++frame_;
  if (terrains_) terrains_->NextFrame(frame_);
  const double maxPixels = detailed ? kMaxDetailedTilePixels : 0;
  for (const KyTileKey& tile : SelectTiles(view, maxPixels)) {
    const KyVec3d center = TileCenter(tile);
    program.Set("center", glm::vec3(center - view.eye))
        .Set("tile", glm::vec3(tile.column, tile.row, tile.Degrees() / 180));
    grain_.SetForTile(program, tile);
    const double need = 1 / std::max(glm::distance(center, view.eye), 1.0);
    imagery_.SetForTile(program, tile, need, device.GetContext());
    if (terrains_) terrains_->Want(tile, need);
    MeshOf(tile, device.GetContext()).Draw();
  }
  const double now = args.GetFrame().seconds;
  imagery_.End(now, kMaxTileRequests - (terrains_ ? terrains_->Request(kMaxTileRequests, now) : 0));
  TrimCache();
}

const KyMesh& KyGlobeSurface::MeshOf(const KyTileKey& tile, KyGlContext& context) {
  CachedMesh& cached = meshes_[tile];
  const std::pair ground(terrains_ ? terrains_->GetVersion() : 0, exaggeration_);
  const KyPoint3d northWest = tile.PlaceAt(0, 0);
  const KyPoint3d southEast = tile.PlaceAt(1, 1);
  const bool heightsCame =
      terrains_ && terrains_->GetHeightChanges().Since(cached.heightChanges,
                                                       {northWest.x, northWest.y, southEast.x, southEast.y});
  if (!cached.mesh.IsValid() || cached.ground != ground || heightsCame) {
    const auto heightAt = [&](const KyPoint3d& place) {
      return terrains_ ? terrains_->HeightAt(place) * exaggeration_ : 0.0;
    };
    cached.mesh = BuildTileMesh(context, tile, heightAt);
    cached.ground = ground;
    cached.heightChanges = terrains_ ? terrains_->GetHeightChanges().GetCount() : 0;
  }
  cached.lastFrame = frame_;
  return cached.mesh;
}

void KyGlobeSurface::TrimCache() {
  if (meshes_.size() <= kMaxCachedMeshes) return;
  std::erase_if(meshes_, [&](const auto& entry) { return entry.second.lastFrame != frame_; });
}

}  // namespace KyC
