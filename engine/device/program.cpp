/*
 * Builds a program from a vertex and a fragment shader, then sets its uniforms by name. Each
 * setter writes to whichever program GL has in use, while Locate asks this one, so Use must come
 * before them. The setters return the program so that calls can be chained, and Locate remembers
 * each location after its first lookup.
 */
#include "engine/device/program.h"

#include <array>
#include <string>

#include "engine/device/texture.h"
#include "engine/device/vector_table.h"
#include "platform/gl.h"
#include "platform/system.h"

namespace KyC {
namespace {

GLuint Compile(GLenum stage, const char* text) {
  const GLuint shader = glCreateShader(stage);
  // The preamble comes before the shader's own text; with no lengths passed, GL reads each piece
  // up to its terminating null.
  const std::array pieces{Platform::kShaderPreamble, text};
  glShaderSource(shader, pieces.size(), pieces.data(), nullptr);
  glCompileShader(shader);
  return shader;
}

template <class GetLog>
std::string LogOf(GLuint object, GetLog getLog) {
  // Zero filled, so an empty log gives an empty string; a longer log is cut to 511 characters.
  std::array<char, 512> log{};
  getLog(object, log.size(), nullptr, log.data());
  return log.data();
}

}  // namespace

KyProgram::KyProgram(KyGlContext& context, const KyShaderSource& source)
    : context_(context), program_(context, KyGlKind::kProgram) {
  const GLuint program = program_.GetName();
  const std::array shaders{Compile(GL_VERTEX_SHADER, source.vertex),
                           Compile(GL_FRAGMENT_SHADER, source.fragment)};
  for (const GLuint shader : shaders) glAttachShader(program, shader);
  glLinkProgram(program);

  GLint linked = GL_FALSE;
  glGetProgramiv(program, GL_LINK_STATUS, &linked);
  // Compilation isn't checked separately, because a shader that failed to compile makes the link
  // fail as well. The report therefore joins the logs of both shaders and the program.
  if (!linked) {
    Platform::Report(std::string("the shader ") + source.name +
                     " does not build: " + LogOf(shaders[0], glGetShaderInfoLog) +
                     LogOf(shaders[1], glGetShaderInfoLog) + LogOf(program, glGetProgramInfoLog));
  }
  // While attached, the shaders are only marked for deletion, and GL frees them along with the
  // program.
  for (const GLuint shader : shaders) glDeleteShader(shader);
}

void KyProgram::Use() { glUseProgram(program_.GetName()); }

KyProgram& KyProgram::Set(const char* name, float value) {
  glUniform1f(Locate(name), value);
  return *this;
}

KyProgram& KyProgram::Set(const char* name, const glm::vec2& value) {
  glUniform2f(Locate(name), value.x, value.y);
  return *this;
}

KyProgram& KyProgram::Set(const char* name, const glm::vec3& value) {
  glUniform3f(Locate(name), value.x, value.y, value.z);
  return *this;
}

KyProgram& KyProgram::Set(const char* name, const glm::vec4& value) {
  glUniform4f(Locate(name), value.x, value.y, value.z, value.w);
  return *this;
}

KyProgram& KyProgram::Set(const char* name, const glm::mat4& value) {
  // No transposing, since glm stores matrices by column, as GL expects.
  glUniformMatrix4fv(Locate(name), 1, GL_FALSE, &value[0][0]);
  return *this;
}

KyProgram& KyProgram::Set(const char* name, KyTexture& texture, int unit) {
  texture.Bind(context_, unit);
  // A sampler uniform holds the number of the texture unit, not the texture's name.
  glUniform1i(Locate(name), unit);
  return *this;
}

KyProgram& KyProgram::Set(const char* name, const KyVectorTable& table, int unit) {
  table.Bind(unit);
  glUniform1i(Locate(name), unit);
  return *this;
}

KyProgram& KyProgram::SetInt(const char* name, int value) {
  glUniform1i(Locate(name), value);
  return *this;
}

KyProgram& KyProgram::Set(const char* name, std::span<const float> values) {
  glUniform1fv(Locate(name), static_cast<GLsizei>(values.size()), values.data());
  return *this;
}

KyProgram& KyProgram::Set(const char* name, std::span<const glm::vec2> values) {
  // The count is in vectors, not floats: three vec2 values pass 3, though six floats are read.
  glUniform2fv(Locate(name), static_cast<GLsizei>(values.size()), &values.data()->x);
  return *this;
}

KyProgram& KyProgram::Set(const char* name, std::span<const glm::vec4> values) {
  glUniform4fv(Locate(name), static_cast<GLsizei>(values.size()), &values.data()->x);
  return *this;
}

int KyProgram::Locate(const char* name) {
  // The map keeps a view of the name, not a copy, so the characters must outlive the program. A
  // name that GL doesn't find is remembered as -1, and GL ignores values set there.
  const auto [entry, isNew] = uniforms_.try_emplace(name);
  if (isNew) entry->second = glGetUniformLocation(program_.GetName(), name);
  return entry->second;
}

}  // namespace KyC
