#pragma once

// The engine draws with what OpenGL ES 3.0, WebGL 2 and OpenGL 3.3 have in common.
#include <GLES3/gl3.h>

namespace Platform {

inline constexpr const char* kShaderPreamble =
    "#version 300 es\n"
    "precision highp float;\n"
    "precision highp int;\n";

}  // namespace Platform
