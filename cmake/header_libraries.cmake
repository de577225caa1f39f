# Cross compilers must not see /usr/include, so every build gets a folder of links to just the header libraries.
set(folder "${PROJECT_BINARY_DIR}/header_libraries")
file(MAKE_DIRECTORY "${folder}")
foreach(library boost glm nlohmann stb tiny_gltf.h utf8cpp)
  file(CREATE_LINK "/usr/include/${library}" "${folder}/${library}" SYMBOLIC)
endforeach()
include_directories(SYSTEM "${folder}")
