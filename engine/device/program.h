#pragma once

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <map>
#include <span>
#include <string_view>

#include "engine/device/gl_objects.h"

namespace KyC {

// The build makes one of these from each pair of shader files.
struct KyShaderSource {
  const char* name;
  const char* vertex;
  const char* fragment;
};

class KyTexture;
class KyVectorTable;

// A linked pair of shaders. The setters need it to be in use, and take string literals as names.
class KyProgram {
 public:
  KyProgram(KyGlContext& context, const KyShaderSource& source);

  void Use();

  KyProgram& Set(const char* name, float value);
  KyProgram& Set(const char* name, double value) { return Set(name, static_cast<float>(value)); }
  KyProgram& Set(const char* name, const glm::vec2& value);
  KyProgram& Set(const char* name, const glm::vec3& value);
  KyProgram& Set(const char* name, const glm::vec4& value);
  KyProgram& Set(const char* name, const glm::mat4& value);
  KyProgram& Set(const char* name, KyTexture& texture, int unit = 0);
  KyProgram& Set(const char* name, const KyVectorTable& table, int unit);
  KyProgram& SetInt(const char* name, int value);
  // A whole uniform array.
  KyProgram& Set(const char* name, std::span<const float> values);
  KyProgram& Set(const char* name, std::span<const glm::vec2> values);
  KyProgram& Set(const char* name, std::span<const glm::vec4> values);

 private:
  int Locate(const char* name);

  KyGlContext& context_;
  KyGlObject program_;
  std::map<std::string_view, int> uniforms_;
};

}  // namespace KyC
