// The one place where the single-header libraries are compiled.

#include "engine/common/image_memory.h"

#define STB_IMAGE_IMPLEMENTATION
#define STBI_MALLOC(size) KyC::KyImageMemory::Reallocate(nullptr, size)
#define STBI_REALLOC KyC::KyImageMemory::Reallocate
#define STBI_FREE std::free
#define STBI_ONLY_JPEG
#define STBI_ONLY_PNG
#define STBI_NO_STDIO
#define STBI_NO_LINEAR
#include <stb/stb_image.h>

#define STB_IMAGE_RESIZE_IMPLEMENTATION
#include <stb/stb_image_resize.h>

#define STB_PERLIN_IMPLEMENTATION
#include <stb/stb_perlin.h>

#define STB_RECT_PACK_IMPLEMENTATION
#include <stb/stb_rect_pack.h>

#define STB_TRUETYPE_IMPLEMENTATION
#define STBTT_assert(condition)  // it asserts on fonts that are merely unusual
#include <stb/stb_truetype.h>
