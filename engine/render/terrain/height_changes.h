#pragma once

#include <cstdint>
#include <deque>

#include "engine/common/rect2d.h"

namespace KyC {

// The parts of the earth whose heights have changed, as tiles came and went, counted: so that what was made
// of the heights of one part is made again only when they changed there.
class KyHeightChanges {
 public:
  // West, north, east and south.
  void Add(const KyRect2d& where) {
    recent_.push_back(where);
    if (recent_.size() > kKept) recent_.pop_front();
    ++count_;
  }
  std::uint64_t GetCount() const { return count_; }
  // Whether heights in the part, or on its edge, may have changed since the count was `count`.
  bool Since(std::uint64_t count, const KyRect2d& where) const {
    if (count_ - count > recent_.size()) return true;
    for (auto change = recent_.end() - static_cast<std::ptrdiff_t>(count_ - count); change != recent_.end();
         ++change) {
      if (change->left <= where.right && change->right >= where.left && change->bottom <= where.top &&
          change->top >= where.bottom)
        return true;
    }
    return false;
  }

 private:
  static constexpr size_t kKept = 256;

  std::deque<KyRect2d> recent_;
  std::uint64_t count_ = 0;
};

}  // namespace KyC
