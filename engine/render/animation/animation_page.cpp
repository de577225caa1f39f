/*
 * Runs a page's clock and turns it into frames. Advance adds seconds to clock_, wraps it at the
 * length of a run and finds the frame with FrameAt; StartOf goes the other way when a frame is set
 * directly. Both count the holds of the break points, and Show passes the frame on to the time
 * lines.
 */
#include "engine/render/animation/animation_page.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace KyC {
namespace {

// IDs count up from 1. Write leaves them out, so a page read back gets a new one.
int NextPageID() {
  static int last = 0;
  return ++last;
}

}  // namespace

KyAnimationPage::KyAnimationPage() : id_(NextPageID()) {}

void KyAnimationPage::SetFrameCount(int count) {
  Change(frameCount_, count);
  if (curFrame_ >= count) curFrame_ = LastFrame();
}

void KyAnimationPage::SetFPS(float framesPerSecond) {
  // The clock keeps the frame that is shown.
  const int shown = curFrame_;
  Change(fps_, framesPerSecond);
  // The clock counts seconds, so a new rate changes what it means: without holds, frame 60 begins
  // at 2 s at 30 frames a second, but at 1 s at 60.
  if (CanPlay()) clock_ = StartOf(shown);
}

void KyAnimationPage::SetActive(unsigned char active) {
  Change(active_, active != 0);
  // Activating the page again does not resume it; that takes Play.
  if (!active_ && state_ == State::kPlaying) SetState(State::kPaused);
}

int KyAnimationPage::LastFrame() const {
  // Written so that no count, however negative, overflows.
  return std::max(1, frameCount_) - 1;
}

bool KyAnimationPage::CanPlay() const {
  // A run that would never end, or take no time, is not played either.
  const double frameSeconds = 1 / double{fps_};
  // A rate of 0 makes frameSeconds infinite and fails the last test; a negative or NaN rate fails
  // the one before it.
  return active_ && frameCount_ > 0 && frameSeconds > 0 && std::isfinite(frameCount_ * frameSeconds);
}

void KyAnimationPage::SetState(State state) {
  const bool wasPlaying = IsPlaying();
  state_ = state;
  // Objects hear only of a change between playing and not playing, so going from paused to stopped
  // tells them nothing.
  if (wasPlaying == IsPlaying()) return;
  for (const auto& line : GetObjTimeLines()) {
    if (KyAniObject* object = line->GetAniObject()) object->SetAniPlaying(IsPlaying());
  }
  Changed();
}

void KyAnimationPage::SetCurFrame(int frame) {
  frame = std::clamp(frame, 0, LastFrame());
  if (CanPlay()) clock_ = StartOf(frame);
  Show(frame);
}

void KyAnimationPage::Play() {
  if (!CanPlay() || IsPlaying()) return;
  // A paused page skips this and keeps its clock and finished runs. A stopped one has its clock
  // set anew, since Advance leaves a remainder in it at the end.
  if (state_ == State::kStopped) {
    runsDone_ = 0;
    SetCurFrame(curFrame_ >= frameCount_ - 1 && frameCount_ > 1 ? 0 : curFrame_);
  }
  SetState(State::kPlaying);
}

void KyAnimationPage::Pause() {
  if (IsPlaying()) SetState(State::kPaused);
}

void KyAnimationPage::Stop() {
  SetState(State::kStopped);
  runsDone_ = 0;
  SetCurFrame(0);
}

void KyAnimationPage::RePlay() {
  if (!CanPlay()) return;
  runsDone_ = 0;
  SetCurFrame(0);
  SetState(State::kPlaying);
}

bool KyAnimationPage::Advance(double seconds) {
  if (!IsPlaying()) return false;
  if (!CanPlay()) {
    SetState(State::kStopped);
    return false;
  }
  // With 0.0 as the first argument, NaN counts as no time, just as negative seconds do.
  clock_ += std::max(0.0, seconds);
  const double run = GetRunSeconds();
  if (clock_ >= run) {
    // Several runs may pass in one step: with a run of 2 s and the clock at 5 s, 2 runs are done
    // and 1 s remains.
    const double runs = std::floor(clock_ / run);
    clock_ -= runs * run;
    if (repeatCount_ > 0) {
      // Capped before the cast, because converting a double beyond the integer's range is
      // undefined.
      runsDone_ += static_cast<std::int64_t>(std::min(runs, double{std::numeric_limits<int>::max()}));
      if (runsDone_ >= repeatCount_) {
        // It ends on its last frame.
        Show(frameCount_ - 1);
        SetState(State::kStopped);
        return false;
      }
    }
  }
  const int frame = FrameAt(clock_);
  if (frame != curFrame_) Show(frame);
  return true;
}

bool KyAnimationPage::AddBreakPoint(std::unique_ptr<KyAniBreakPoint>& point) {
  if (!point) return false;
  const bool taken = std::any_of(GetBreakPoints().begin(), GetBreakPoints().end(),
                                 [&](const auto& held) { return held->GetFrame() == point->GetFrame(); });
  return !taken && breakPoints_.AddToTail(point);
}

void KyAnimationPage::SetStage(KyAniStage* stage) {
  stage_ = stage;
  if (!stage_) return;
  for (const auto& line : GetObjTimeLines()) {
    if (KyAniObject* object = line->GetAniObject()) object->Resolve(*stage_);
  }
}

std::vector<std::pair<int, double>> KyAnimationPage::Holds() const {
  std::vector<std::pair<int, double>> holds;
  for (const auto& point : GetBreakPoints()) {
    const double seconds = point->GetDuration();
    if (point->GetFrame() >= 0 && point->GetFrame() < frameCount_ && seconds > 0 && std::isfinite(seconds))
      holds.emplace_back(point->GetFrame(), seconds);
  }
  std::sort(holds.begin(), holds.end());
  return holds;
}

double KyAnimationPage::GetRunSeconds() const {
  double seconds = frameCount_ / double{fps_};
  for (const auto& [frame, held] : Holds()) seconds += held;
  return seconds;
}

// At 10 frames a second with a 2 s hold at frame 5, seconds 0.5 up to 2.5 give 5, and 2.6 gives
// (2.6 - 2) * 10 = 6. Leaving the loop early relies on the sorted order of Holds. The 1e-9 keeps
// rounding from showing the frame before when the clock stands just where a frame begins.
int KyAnimationPage::FrameAt(double seconds) const {
  double held = 0;
  for (const auto& [frame, hold] : Holds()) {
    const double reached = frame / double{fps_} + held;
    if (seconds < reached) break;
    if (seconds < reached + hold) return frame;
    held += hold;
  }
  return std::clamp(static_cast<int>(std::floor((seconds - held) * fps_ + 1e-9)), 0, frameCount_ - 1);
}

double KyAnimationPage::StartOf(int frame) const {
  double held = 0;
  for (const auto& [at, hold] : Holds()) {
    // A frame's own hold is not counted, so going to a held frame starts its hold from the
    // beginning.
    if (at < frame) held += hold;
  }
  return frame / double{fps_} + held;
}

void KyAnimationPage::Show(int frame) {
  // The current frame moves on even without a stage; only the drawing is left out.
  Change(curFrame_, frame);
  if (!stage_ || !active_) return;
  for (const auto& line : GetObjTimeLines()) line->ApplyAt(frame, fps_, *stage_);
}

}  // namespace KyC
