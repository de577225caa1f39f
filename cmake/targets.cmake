# Sets `variable` to the C++ sources in the given folders and below them.
function(orvane_sources variable)
  list(TRANSFORM ARGN APPEND "/*.cpp" OUTPUT_VARIABLE patterns)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
  set(${variable} ${sources} PARENT_SCOPE)
endfunction()

# orvane_library(name FOLDER folders... USES libraries...): one library of the folders' sources.
function(orvane_library name)
  cmake_parse_arguments(ARG "" "" "FOLDER;USES" ${ARGN})
  orvane_sources(sources ${ARG_FOLDER})
  add_library(${name} STATIC ${sources})
  target_link_libraries(${name} PUBLIC ${ARG_USES})
endfunction()

# Turns each pair NAME.vert and NAME.frag in `folder` into the header `folder`/NAME.h.
function(orvane_embed_shaders target folder)
  file(GLOB programs CONFIGURE_DEPENDS "${folder}/*.frag")
  file(GLOB shared CONFIGURE_DEPENDS "${folder}/*.glsl")
  set(script "${PROJECT_SOURCE_DIR}/cmake/embed_shader.cmake")
  foreach(fragment ${programs})
    cmake_path(GET fragment STEM name)
    cmake_path(GET fragment PARENT_PATH source)
    set(header "${CMAKE_CURRENT_BINARY_DIR}/${folder}/${name}.h")
    add_custom_command(
      OUTPUT "${header}"
      COMMAND "${CMAKE_COMMAND}" -DNAME=${name} "-DFOLDER=${source}" "-DHEADER=${header}" -P "${script}"
      DEPENDS "${fragment}" "${source}/${name}.vert" ${shared} "${script}")
    target_sources(${target} PRIVATE "${header}")
  endforeach()
endfunction()

# Keeps a copy of the resource pack in `folder`, where `target` looks for it.
function(orvane_copy_pack target folder)
  set(copy "${folder}/KyRResource.rrs")
  add_custom_command(
    OUTPUT "${copy}"
    COMMAND "${CMAKE_COMMAND}" -E copy "${ORVANE_PACK}" "${copy}"
    DEPENDS "${ORVANE_PACK}")
  add_custom_target(${target} ALL DEPENDS "${copy}")
endfunction()
