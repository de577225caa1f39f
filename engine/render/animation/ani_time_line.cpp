/*
 * Works out what an animated object looks like at a given page frame. ApplyAt asks
 * StartsOfKeyFrames for the page frame at which each key frame begins, sorts the key frames by it
 * and lets them write to the object in turn, so a later one has the last word.
 */
#include "engine/render/animation/ani_time_line.h"

#include <algorithm>
#include <limits>
#include <numeric>

namespace KyC {

void KyAniObjTimeLine::SetAniObjectCopy(const KyAniObject* object) {
  if (object) SetAniObject(KyAniObject::CloneAniObject(object));
}

void KyAniObjTimeLine::SetAniObject(std::unique_ptr<KyAniObject> object) {
  object_ = std::move(object);
  if (object_) object_->SetOwner(this);
  Changed();
}

std::vector<int> KyAniObjTimeLine::StartsOfKeyFrames() const {
  std::vector<int> starts;
  std::int64_t previous = 0;
  for (const auto& frame : GetKeyFrames()) {
    const bool relative = frame->GetPosType() == KyAniKeyFrame::PosType::kAfterPrevious;
    // Relative positions count from the start of the key frame before in the list: absolute 10,
    // then relative 5 and -3, give 10, 15 and 12. The 64-bit sum is clamped, so it cannot
    // overflow.
    previous = std::clamp<std::int64_t>(relative ? previous + frame->GetFrame() : frame->GetFrame(),
                                        std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    starts.push_back(static_cast<int>(previous));
  }
  return starts;
}

void KyAniObjTimeLine::ApplyAt(int frame, double framesPerSecond, KyAniStage& stage) const {
  if (!active_ || !object_) return;
  const std::vector<int> starts = StartsOfKeyFrames();
  std::vector<std::size_t> order(starts.size());
  std::iota(order.begin(), order.end(), 0);
  // Stable, so key frames with equal starts apply in list order.
  std::stable_sort(order.begin(), order.end(),
                   [&](std::size_t a, std::size_t b) { return starts[a] < starts[b]; });
  // Before the first key frame, the object shows where that key frame starts, so that a page played again
  // begins as it did the first time.
  const int first = order.empty() ? 0 : starts[order.front()];
  for (const std::size_t index : order) {
    const int start = starts[index];
    GetKeyFrames()[index]->ApplyAt(start == first ? std::max(frame, start) : frame, start, framesPerSecond,
                                   *object_, stage);
  }
}

}  // namespace KyC
