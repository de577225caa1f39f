#pragma once

#include <cstddef>
#include <cstdint>

namespace KyC {

// Whether an index that a script or a file gave names one of `count` items.
constexpr bool IsIndexIn(std::int64_t index, std::size_t count) {
  return index >= 0 && static_cast<std::size_t>(index) < count;
}

}  // namespace KyC
