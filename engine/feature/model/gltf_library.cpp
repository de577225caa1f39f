// The library needs this even without its file functions, but then leaves it out.
#include <fstream>

#define TINYGLTF_IMPLEMENTATION
#include "engine/feature/model/gltf_library.h"
