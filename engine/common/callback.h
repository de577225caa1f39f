#pragma once

#include <cstdint>

namespace KyC {

// One listener: a plain function, which receives first the value that was registered with it.
template <class... Arguments>
class KyCallback {
 public:
  using Function = void (*)(std::int64_t userValue, Arguments...);

  void Set(Function function, std::int64_t userValue) {
    function_ = function;
    userValue_ = userValue;
  }

  void operator()(Arguments... arguments) const {
    if (function_) function_(userValue_, arguments...);
  }

 private:
  Function function_ = nullptr;
  std::int64_t userValue_ = 0;
};

}  // namespace KyC
