#pragma once

#include <array>

namespace KyC {

// A row of up to eight key values.
template <class T>
struct KyKeyLine {
  std::array<T, 8> values{};
  int count = 0;
};

}  // namespace KyC
