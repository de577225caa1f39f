#include "engine/render/features/world_shader.h"

#include "platform/saturate.h"

namespace KyC {

glm::u8vec4 ToBytes(const KyColor3& color) {
  const auto byte = [](float component) { return Platform::Saturate<std::uint8_t>(component * 255.0 + 0.5); };
  return {byte(color.red), byte(color.green), byte(color.blue), byte(color.alpha)};
}

KyProgram& UseWorldShader(KyRenderArgs& args, const KyShaderSource& shaders, const KyDrawState& state,
                          float opacity) {
  const KyRenderArgs::Frame& frame = args.GetFrame();
  const KySplitPosition eye(frame.view.eye);
  const KyDisplaySettings& display = args.GetDisplaySettings();
  const KyColor3& ambient = display.GetSceneAmbient();
  return args.GetRenderDevice()
      .Use(shaders, state)
      .Set("eyeToClip", frame.view.EyeToClip())
      .Set("eyeHigh", eye.high)
      .Set("eyeLow", eye.low)
      .Set("screen", glm::vec3(frame.view.size, frame.view.focalLength))
      .Set("opacity", opacity)
      .Set("light", glm::vec3(frame.light))
      .Set("ambient", glm::vec3(ambient.red, ambient.green, ambient.blue))
      .Set("lighting", display.IsObjectUsingLight() ? 1.0f : 0.0f)
      .Set("eye", glm::vec3(frame.view.eye / kEarthRadius))
      .Set("haze", frame.haze);
}

}  // namespace KyC
