#pragma once

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/common/callback.h"
#include "engine/common/ky_string.h"
#include "engine/common/tracked.h"

namespace KyC {

// What a scene keeps in an order that scripts change: its layers, its terrains. Each is found by its index,
// its ID, or its name or else its caption, and listeners hear of what comes, moves and goes. An index out of
// range finds and changes nothing.
template <class Item>
class KyOrderedItems : public KyTracked {
 public:
  int GetCount() const { return static_cast<int>(items_.size()); }
  Item* GetItem(int index) const { return Has(index) ? items_[index].get() : nullptr; }
  int IndexOfID(int id) const {
    return IndexOf([&](const Item& item) { return item.GetID() == id; });
  }
  // The first of that name, or else of that caption.
  int IndexOfName(const KyString& name) const {
    const int named = IndexOf([&](const Item& item) { return item.GetName() == name; });
    return named >= 0 ? named : IndexOf([&](const Item& item) { return item.GetCaption() == name; });
  }

  bool RemoveItem(int index) {
    if (!Has(index)) return false;
    beforeRemove_(index);
    items_.erase(items_.begin() + index);
    Touched();
    afterRemove_();
    return true;
  }
  void RemoveAllItems() {
    while (RemoveItem(GetCount() - 1)) continue;
  }
  // In place of all that it holds.
  void ReplaceAllItems(std::vector<std::unique_ptr<Item>> items) {
    RemoveAllItems();
    for (std::unique_ptr<Item>& item : items) Adopt(std::move(item));
  }

  // Towards index 0, and away from it.
  void MoveUp(int index) { MoveTo(index, Has(index) ? index - 1 : index); }
  void MoveDown(int index) { MoveTo(index, Has(index) ? index + 1 : index); }
  void MoveTo(int from, int to) {
    if (!Has(from) || !Has(to) || from == to) return;
    std::unique_ptr<Item> moved = std::move(items_[from]);
    items_.erase(items_.begin() + from);
    items_.insert(items_.begin() + to, std::move(moved));
    Touched();
    afterMove_(GetItem(to), from, to);
  }

 protected:
  bool Has(int index) const { return index >= 0 && index < GetCount(); }
  int IndexOf(const auto& wanted) const {
    const auto found =
        std::find_if(items_.begin(), items_.end(), [&](const auto& item) { return wanted(*item); });
    return found == items_.end() ? -1 : static_cast<int>(found - items_.begin());
  }
  // Takes the item in at the end. Null for none.
  Item* Adopt(std::unique_ptr<Item> item) {
    if (!item) return nullptr;
    item->SetOwner(this);
    Adopting(*item);
    items_.push_back(std::move(item));
    Touched();
    afterAdd_(items_.back().get());
    return items_.back().get();
  }
  virtual void Adopting(Item& /*item*/) {}
  // What is in the list, or its order, changed.
  virtual void Touched() { Changed(); }

  const std::vector<std::unique_ptr<Item>>& Items() const { return items_; }

  KyCallback<Item*> afterAdd_;
  KyCallback<Item*, int, int> afterMove_;  // the item, the index that it had, and the index that it has
  KyCallback<int> beforeRemove_;           // the item's index
  KyCallback<> afterRemove_;

 private:
  std::vector<std::unique_ptr<Item>> items_;
};

}  // namespace KyC
