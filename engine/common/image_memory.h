#pragma once

#include <cstdlib>

namespace KyC {

// The image decoder's allocator. The decoder believes the lengths that a file states, so it is held to what
// an image of the announced size can need.
struct KyImageMemory {
  static inline size_t largestBlock = 0;
  static inline bool ranOut = false;

  static void* Reallocate(void* block, size_t size) {
    if (size > largestBlock) return nullptr;
    void* moved = std::realloc(block, size);
    ranOut = ranOut || (!moved && size > 0);
    return moved;
  }
};

}  // namespace KyC
