#pragma once

// The engine draws with what OpenGL ES 3.0, WebGL 2 and OpenGL 3.3 have in common.
#ifdef _WIN32
#include <glad/gl.h>
#else
#include <GLES3/gl3.h>
#endif

namespace Platform {

// Desktop GL takes the precisions, which mean nothing to it, and points that size themselves are switched on
// with the context.
inline constexpr const char* kShaderPreamble =
#ifdef _WIN32
    "#version 330 core\n"
#else
    "#version 300 es\n"
#endif
    "precision highp float;\n"
    "precision highp int;\n";

}  // namespace Platform
