#include "engine/render/surface/globe_surface.h"

#include "engine/render/render_args.h"
#include "engine/render/shaders/ground.h"
#include "engine/render/shaders/ground_cut.h"
#include "engine/render/shaders/ground_detailed.h"
#include "engine/render/shaders/ground_detailed_cut.h"
#include "engine/render/surface/tile_mesh.h"
#include "engine/render/surface/tile_selection.h"
#include "engine/render/tiles/tile_requests.h"

namespace KyC {
namespace {

constexpr size_t kMaxCachedMeshes = 512;
// Across a ground tile on the screen, beyond which pictures of 256 pixels would blur, and a terrain's slopes
// would lose their shape between its vertices.
constexpr double kMaxDetailedTilePixels = 400;

// The stencil learns where the ground is drawn, so that what lies on it can keep to it.
constexpr KyDrawState kOpaqueGround{.marksGround = true};
constexpr KyDrawState kDepthOnly{.blend = true};  // with a colour that adds nothing
constexpr KyDrawState kSeenThroughGround{.depthWrite = false, .blend = true, .marksGround = true};

}  // namespace

void KyGlobeSurface::Draw(KyRenderArgs& args) {
  const KyView& view = args.GetFrame().view;
  KyRenderDevice& device = args.GetRenderDevice();
  KyGlContext& context = device.GetContext();
  const float opacity = args.GetDisplaySettings().GetGroundOpaque();
  const bool seenThrough = opacity < 1;
  // A ground that is seen through is drawn twice. Its depth comes first, so that then only its nearest layer
  // is laid over what lies below it: not the skirts behind it, nor the slopes of terrain that it hides.
  KyProgram& program = UseProgram(args, seenThrough ? kDepthOnly : kOpaqueGround);
  imagery_.Begin(imageLayers_, program, context);
  ++frame_;
  if (terrains_) terrains_->NextFrame(frame_);
  if (seenThrough) {
    program.Set("groundOpacity", 0.0f);
    DrawTiles(view, program, context, [](const KyTileKey&) {});
    device.Use(GroundShaders(), kSeenThroughGround);
  }
  program.Set("groundOpacity", opacity);
  DrawTiles(view, program, context, [&](const KyTileKey& tile) {
    grain_.SetForTile(program, tile);
    const double need = 1 / std::max(glm::distance(TileCenter(tile), view.eye), 1.0);
    imagery_.SetForTile(program, tile, need, context);
    if (terrains_) terrains_->Want(tile, need);
  });
  const double now = args.GetFrame().seconds;
  int& left = args.GetShared<KyTileRequests>().left;
  if (terrains_) left -= terrains_->Request(left, now);
  imagery_.End(now, left);
  imageLayers_.clear();
  TrimCache();
}

void KyGlobeSurface::DrawTiles(const KyView& view, KyProgram& program, KyGlContext& context,
                               const std::function<void(const KyTileKey&)>& setForTile) {
  for (const KyTileKey& tile : SelectTiles(view, IsDetailed() ? kMaxDetailedTilePixels : 0)) {
    program.Set("center", glm::vec3(TileCenter(tile) - view.eye))
        .Set("tile", glm::vec3(tile.column, tile.row, tile.Degrees() / 180));
    if (const KyGroundCuts* cuts = PitCuts()) cuts->SetForTile(program, tile);
    setForTile(tile);
    MeshOf(tile, context).Draw();
  }
}

// Pictures and heights both need more of the ground's shader, and more detail than a tile's sag alone asks
// for.
bool KyGlobeSurface::IsDetailed() const {
  return !imageLayers_.empty() || (terrains_ && terrains_->GetCount() > 0);
}

// A software renderer pays for the test for pits in every pixel, so it is left out while there are none.
const KyGroundCuts* KyGlobeSurface::PitCuts() const { return cuts_ && cuts_->HasPits() ? cuts_ : nullptr; }

const KyShaderSource& KyGlobeSurface::GroundShaders() const {
  const bool cut = PitCuts() != nullptr;
  if (IsDetailed()) return cut ? Shaders::ground_detailed_cut : Shaders::ground_detailed;
  return cut ? Shaders::ground_cut : Shaders::ground;
}

KyProgram& KyGlobeSurface::UseProgram(KyRenderArgs& args, const KyDrawState& state) {
  const KyView& view = args.GetFrame().view;
  KyRenderDevice& device = args.GetRenderDevice();
  KyProgram& program = device.Use(GroundShaders(), state);
  program.Set("eyeToClip", view.EyeToClip())
      .Set("eye", glm::vec3(view.eye / kEarthRadius))
      .Set("haze", args.GetFrame().haze)
      .Set("picture", device.GetSceneBkTexture())
      .Set("light", glm::vec3(args.GetFrame().light))
      .Set("reliefShading",
           terrains_ && terrains_->GetCount() > 0 && args.GetDisplaySettings().IsTerrainUsingLight() ? 1.0f
                                                                                                     : 0.0f);
  grain_.SetForFrame(program, view.EyeHeight());
  if (const KyGroundCuts* cuts = PitCuts()) cuts->SetForFrame(program);
  return program;
}

const KyMesh& KyGlobeSurface::MeshOf(const KyTileKey& tile, KyGlContext& context) {
  CachedMesh& cached = meshes_[tile];
  const KyPoint3d northWest = tile.PlaceAt(0, 0);
  const KyPoint3d southEast = tile.PlaceAt(1, 1);
  const bool heightsCame = ground_->HeightsChangedSince(cached.heightChanges,
                                                        {northWest.x, northWest.y, southEast.x, southEast.y});
  if (!cached.mesh.IsValid() || cached.ground != ground_->GetVersion() || heightsCame) {
    cached.mesh =
        BuildTileMesh(context, tile, [&](const KyPoint3d& place) { return ground_->DrawnHeightAt(place); });
    cached.ground = ground_->GetVersion();
    cached.heightChanges = ground_->GetHeightChangeCount();
  }
  cached.lastFrame = frame_;
  return cached.mesh;
}

void KyGlobeSurface::TrimCache() {
  if (meshes_.size() <= kMaxCachedMeshes) return;
  std::erase_if(meshes_, [&](const auto& entry) { return entry.second.lastFrame != frame_; });
}

}  // namespace KyC
