#pragma once

#include <memory>
#include <string>

#include "engine/common/ky_string.h"

namespace KyC {

// The bytes of one file of the resource pack.
struct KyRawData {
  KyString name;
  std::string bytes;
};

// Null stands for a file that the pack does not have.
using KyRawDataPtr = std::shared_ptr<const KyRawData>;

}  // namespace KyC
