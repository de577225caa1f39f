#pragma once

#include <utility>

#include "engine/render/renderer.h"

namespace KyC {

// A renderer whose picture changes with the clock. While a frame shows it, the scene keeps drawing.
class KyMovingRenderer : public KyRenderer {
 public:
  // Asks for another frame if the last one showed it.
  void Tick() {
    if (std::exchange(shown_, false)) Changed();
  }

 protected:
  void Shown() { shown_ = true; }

 private:
  bool shown_ = false;
};

}  // namespace KyC
