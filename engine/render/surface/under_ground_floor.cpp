/*
 * Lays a textured floor under the ground by drawing the ground's own tiles again with a separate
 * shader program, which is told how deep to put them. Without a ground it draws nothing. The
 * texture is made on first use and kept until a setter empties it.
 */
#include "engine/render/surface/under_ground_floor.h"

#include "engine/common/file.h"
#include "engine/render/render_args.h"
#include "engine/render/shaders/under_ground_floor.h"

namespace KyC {
namespace {

constexpr double kImageMetres = 12;  // that the image covers, across and down

}  // namespace

void KyUnderGroundFloor::Draw(KyRenderArgs& args) {
  if (!ground_) return;
  const KyView& view = args.GetFrame().view;
  KyRenderDevice& device = args.GetRenderDevice();
  KyProgram& program = device.Use(Shaders::under_ground_floor, KyDrawState::kOpaque);
  program.Set("eyeToClip", view.EyeToClip())
      .Set("eye", glm::vec3(view.eye / kEarthRadius))
      .Set("floorDepth", depth_)
      .Set("soil", Texture());
  ground_->DrawTiles(view, program, device.GetContext(), [&](const KyTileKey& tile) {
    // How often the image fits across the tile: 0.01 degrees is about 1,112 m, so about 93 times.
    const double repeats = glm::radians(tile.Degrees()) * kEarthRadius / kImageMetres;
    // Whole repeats look alike, so only the fraction is passed on; a large count would cost a
    // float its fraction.
    program.Set("imageWindow", glm::vec3(std::fmod(tile.column * repeats, 1.0),
                                         std::fmod(tile.row * repeats, 1.0), repeats));
  });
}

KyTexture& KyUnderGroundFloor::Texture() {
  if (texture_.HasSource()) return texture_;
  texture_ = KyTexture(
      [file = imageFile_, image = image_]() -> KyImagePtr {
        if (const std::optional<std::string> bytes =
                file.IsEmpty() ? std::nullopt : KyFile::ReadLocal(file)) {
          // A file that is missing or fails to decode falls through to the image in memory.
          if (KyImagePtr decoded = KyImgUtility::LoadImageData(*bytes, file, true)) return decoded;
        }
        return image ? KyImgUtility::LoadImageData(image->bytes, image->name, true) : nullptr;
      },
      KyTexture::Wrap::kBoth);
  return texture_;
}

}  // namespace KyC
