#pragma once

#include <cstdint>
#include <cstdlib>
#include <optional>

#include "engine/common/points.h"
#include "platform/window.h"

namespace KyC {

enum class KyCursorType;

inline constexpr int kClickSlack = 4;  // pixels that a click may stray between press and release

// Far-flung pixels would overflow an int.
inline bool IsWithinClickSlack(const KyPoint2i& a, const KyPoint2i& b) {
  return std::abs(std::int64_t{a.x} - b.x) <= kClickSlack && std::abs(std::int64_t{a.y} - b.y) <= kClickSlack;
}

// What the left button and the keys do in one of the window's actions. A left drag that a tool does not take
// pans the globe; a press and release without a drag between them is a click.
class KyWindowTool {
 public:
  virtual ~KyWindowTool() = default;

  // Whether the tool takes the drag that may follow the press.
  virtual bool OnPress(unsigned /*flags*/, const KyPoint2i& /*pixel*/) { return false; }
  // For a press that the tool took: each move until the release, and the release.
  virtual void OnDrag(const KyPoint2i& /*pixel*/) {}
  virtual void OnRelease(const KyPoint2i& /*pixel*/) {}

  virtual void OnClick(unsigned /*flags*/, const KyPoint2i& /*pixel*/) {}
  // Whether the tool took it; if not, it counts as a press.
  virtual bool OnDoubleClick(unsigned /*flags*/, const KyPoint2i& /*pixel*/) { return false; }
  // A move with no button held.
  virtual void OnHover(const KyPoint2i& /*pixel*/) {}
  // Whether the tool took the key; if not, it may move the camera.
  virtual bool OnKeyDown(Platform::Key /*key*/) { return false; }

  // The cursor while the pointer is over the globe and no drag is on.
  virtual std::optional<KyCursorType> GetCursor() const { return {}; }
};

}  // namespace KyC
