#pragma once

#include "engine/render/animation/animation_page.h"

namespace KyC {

// The pages of a scene, or of a script's own collection, in order. A collection with a stage lends it to its
// pages, so that they can play.
class KyAnimationPages : public KyTracked {
 public:
  int GetCount() const { return pages_.GetCount(); }
  KyAnimationPage* GetAt(std::int64_t index) const { return pages_.GetAt(index); }
  const auto& GetPages() const { return pages_.Items(); }

  // A new page of that name at the end.
  KyAnimationPage* AddAnimationPage(const KyString& name);
  // Each takes the page over; null is refused.
  bool Add(std::unique_ptr<KyAnimationPage>& page) { return InsertAt(GetCount(), page); }
  bool InsertAt(int index, std::unique_ptr<KyAnimationPage>& page);
  bool RemoveAt(int index) { return pages_.RemoveAt(index); }
  void RemoveAll() { pages_.RemoveAll(); }
  // Towards index 0, and away from it; an index out of range moves nothing.
  void MoveUp(int index) { pages_.MoveTo(index, std::int64_t{index} - 1); }
  void MoveDown(int index) { pages_.MoveTo(index, std::int64_t{index} + 1); }
  void MoveTo(int from, int to) { pages_.MoveTo(from, to); }

  // In place of all that it holds.
  void ReplaceAll(std::vector<std::unique_ptr<KyAnimationPage>> pages);
  void SetStage(KyAniStage* stage);
  // Lets the clock pass for the playing pages. Answers whether any plays.
  bool Advance(double seconds);

 private:
  KyAniStage* stage_ = nullptr;
  KyOwnedList<KyAnimationPage> pages_{*this, [this] { Changed(); }};
};

}  // namespace KyC
