#pragma once

namespace KyC {

// The rounds in which a frame draws its layers, in order.
enum class KyPass {
  // What lies on the ground. Each layer draws both before the next draws either, so it covers those below.
  kGroundFills,
  kGroundLines,
  kOpaque,
  // From here on the sky has been drawn.
  kTranslucent,
  kSymbols,
};

// Whether the pass draws only where the ground was drawn (KyRenderDevice::KeepToGround), in a frame and when
// a kind is drawn aside.
constexpr bool KeepsToGround(KyPass pass) {
  return pass == KyPass::kGroundFills || pass == KyPass::kGroundLines;
}

}  // namespace KyC
