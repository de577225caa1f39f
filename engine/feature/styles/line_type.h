#pragma once

namespace KyC {

// The dashes of a line. Any other number draws a solid one.
enum class KyELineType { kSolid = 0, kDash = 1, kDot = 2, kDashDot = 3, kDashDotDot = 4 };

}  // namespace KyC
