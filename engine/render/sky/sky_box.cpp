/*
 * Draws one square over the screen, giving its shader the view's rays, the compass axes at the
 * eye's place and the six pictures.
 */
#include "engine/render/sky/sky_box.h"

#include "engine/common/sphere_math.h"
#include "engine/render/screen_rays.h"
#include "engine/render/shaders/sky_box.h"

namespace KyC {

void KySkyBox::Draw(KyRenderArgs& args) {
  const KyPoint3d eye = KyMath::ToPlace(args.GetFrame().view.eye);
  const KyLocalFrame frame = KyMath::FrameAt(eye.x, eye.y);
  constexpr const char* kSamplers[kFaceCount] = {"upImage",    "leftImage", "frontImage",
                                                 "rightImage", "backImage", "downImage"};
  KyProgram& program = UseScreenRays(args, Shaders::sky_box, {.depthWrite = false})
                           .Set("east", glm::vec3(frame.east))
                           .Set("north", glm::vec3(frame.north))
                           .Set("zenith", glm::vec3(frame.up));
  // The face's number picks both the name and the last argument, so the names must stand in the
  // order of Face.
  for (int face = 0; face < kFaceCount; ++face) program.Set(kSamplers[face], faces_[face], face);
  args.GetRenderDevice().DrawSquare();
}

}  // namespace KyC
