#pragma once

#include <memory>
#include <vector>

namespace KyC {

// Does `action` with the index of each item that is wanted, from the last to the first, so that an action
// that erases its item leaves the indexes still to come as they were.
template <class Item, class Wanted, class Action>
void ForEachFromTheEnd(const std::vector<std::unique_ptr<Item>>& items, const Wanted& wanted,
                       const Action& action) {
  for (int i = static_cast<int>(items.size()) - 1; i >= 0; --i) {
    if (wanted(*items[static_cast<std::size_t>(i)])) action(i);
  }
}

}  // namespace KyC
