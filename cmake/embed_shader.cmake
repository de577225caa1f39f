# Writes FOLDER/NAME.vert and FOLDER/NAME.frag into HEADER as `KyC::Shaders::NAME`, with #include expanded.
function(read_shader file variable)
  file(READ "${FOLDER}/${file}" text)
  while(text MATCHES "#include \"([a-z_.]+)\"")
    set(directive "${CMAKE_MATCH_0}")
    read_shader("${CMAKE_MATCH_1}" included)
    string(REPLACE "${directive}" "${included}" text "${text}")
  endwhile()
  # WebGL takes ASCII only, and pages need not download the comments.
  string(REGEX REPLACE " *//[^\n]*" "" text "${text}")
  set(${variable} "${text}" PARENT_SCOPE)
endfunction()

read_shader(${NAME}.vert vertex)
read_shader(${NAME}.frag fragment)
file(WRITE "${HEADER}" "#pragma once
#include \"engine/device/program.h\"
namespace KyC::Shaders {
inline constexpr KyShaderSource ${NAME}{\"${NAME}\", R\"glsl(${vertex})glsl\", R\"glsl(${fragment})glsl\"};
}
")
