#pragma once

#include "engine/common/fields.h"

namespace KyC {

// Where a playing page holds, and for how long: at `Frame`, for `Duration` seconds.
class KyAniBreakPoint : public KyRecord<KyAniBreakPoint> {
 public:
  int GetFrame() const { return frame_; }
  void SetFrame(int frame) { Change(frame_, frame); }
  float GetDuration() const { return duration_; }
  void SetDuration(float seconds) { Change(duration_, seconds); }

  static void Fields(auto&& visit) {
    visit("frame", &KyAniBreakPoint::frame_);
    visit("duration", &KyAniBreakPoint::duration_);
  }

 private:
  int frame_ = 0;
  float duration_ = 0;
};

}  // namespace KyC
