/*
 * Keeps a collection's pages on one stage and one clock: pages get the stage as they are inserted
 * or when it changes, and Advance passes the same seconds to each.
 */
#include "engine/render/animation/animation_pages.h"

namespace KyC {

KyAnimationPage* KyAnimationPages::AddAnimationPage(const KyString& name) {
  auto page = std::make_unique<KyAnimationPage>();
  page->SetName(name);
  KyAnimationPage* added = page.get();
  return Add(page) ? added : nullptr;
}

bool KyAnimationPages::InsertAt(int index, std::unique_ptr<KyAnimationPage>& page) {
  // Kept because InsertAt moves the page out of the caller's pointer.
  KyAnimationPage* taken = page.get();
  if (!pages_.InsertAt(index, page)) return false;
  taken->SetStage(stage_);
  return true;
}

void KyAnimationPages::ReplaceAll(std::vector<std::unique_ptr<KyAnimationPage>> pages) {
  RemoveAll();
  for (std::unique_ptr<KyAnimationPage>& page : pages) Add(page);
}

void KyAnimationPages::SetStage(KyAniStage* stage) {
  stage_ = stage;
  for (const auto& page : GetPages()) page->SetStage(stage);
}

bool KyAnimationPages::Advance(double seconds) {
  bool playing = false;
  // Advance stands before the ||, or one playing page would stop the clocks of those after it.
  for (const auto& page : GetPages()) playing = page->Advance(seconds) || playing;
  return playing;
}

}  // namespace KyC
