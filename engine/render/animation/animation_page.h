#pragma once

#include "engine/render/animation/ani_break_point.h"
#include "engine/render/animation/ani_time_line.h"

namespace KyC {

// One animation of the scene: frames shown at `FPS`, from 0 to `FrameCount` - 1, `RepeatCount` times (0 or
// less: for ever), held at each break point for its duration. A page applies its frames only inside a
// collection that has a stage, and only while it is active.
class KyAnimationPage : public KyTracked {
 public:
  KyAnimationPage();

  int GetID() const { return id_; }
  const KyString& GetName() const { return name_; }
  void SetName(const KyString& name) { Change(name_, name); }
  int GetRepeatCount() const { return repeatCount_; }
  void SetRepeatCount(int count) { Change(repeatCount_, count); }
  int GetFrameCount() const { return frameCount_; }
  void SetFrameCount(int count);
  float GetFPS() const { return fps_; }
  void SetFPS(float framesPerSecond);
  bool IsActive() const { return active_; }
  void SetActive(unsigned char active);

  int GetCurFrame() const { return curFrame_; }
  // Shows that frame, brought into the page's frames, and goes on from there when playing.
  void SetCurFrame(int frame);

  bool IsPlaying() const { return state_ == State::kPlaying; }
  // From where it was paused or stopped; from the start again once it came to its end.
  void Play();
  void Pause();
  // Back to the first frame, shown.
  void Stop();
  // From the first frame, all repeats again.
  void RePlay();
  // Lets the clock pass for a playing page. Answers whether it still plays.
  bool Advance(double seconds);

  // Takes the break point over; refuses null and a second one at a frame.
  bool AddBreakPoint(std::unique_ptr<KyAniBreakPoint>& point);
  bool RemoveBreakPointAt(int index) { return breakPoints_.RemoveAt(index); }
  bool RemoveTailBreakPoint() { return breakPoints_.RemoveTail(); }
  int GetBreakPointCount() const { return breakPoints_.GetCount(); }
  const auto& GetBreakPoints() const { return breakPoints_.Items(); }

  // Each takes the time line over; null is refused.
  bool AddObjTimeLine(std::unique_ptr<KyAniObjTimeLine>& line) { return AddObjTimeLineToTail(line); }
  bool AddObjTimeLineToTail(std::unique_ptr<KyAniObjTimeLine>& line) { return timeLines_.AddToTail(line); }
  bool AddObjTimeLineToHead(std::unique_ptr<KyAniObjTimeLine>& line) { return timeLines_.AddToHead(line); }
  bool RemoveObjTimeLineAt(std::int64_t index) { return timeLines_.RemoveAt(index); }
  bool RemoveTailObjTimeLine() { return timeLines_.RemoveTail(); }
  bool RemoveHeadObjTimeLine() { return timeLines_.RemoveHead(); }
  void RemoveAllObjTimeLines() { timeLines_.RemoveAll(); }
  KyAniObjTimeLine* GetObjTimeLineAt(std::int64_t index) const { return timeLines_.GetAt(index); }
  KyAniObjTimeLine* GetTailObjTimeLine() const { return timeLines_.GetTail(); }
  KyAniObjTimeLine* GetHeadObjTimeLine() const { return timeLines_.GetHead(); }
  int GetObjTimeLineCount() const { return timeLines_.GetCount(); }
  const auto& GetObjTimeLines() const { return timeLines_.Items(); }

  // The page as one JSON file. Save writes to the path that SaveAs was last given; each answers whether the
  // file was written.
  bool Save() const;
  bool SaveAs(const KyString& path);
  KyJson Write() const;
  // A page as Write wrote it; parts of kinds that this engine does not know are left out.
  static std::unique_ptr<KyAnimationPage> Read(const KyJson& saved);

  // Where the page's objects are. Given a stage, they find again what they name.
  void SetStage(KyAniStage* stage);

 private:
  enum class State { kStopped, kPlaying, kPaused };

  // The seconds that one run of the frames lasts, holds included.
  double GetRunSeconds() const;

  bool CanPlay() const;
  int LastFrame() const;
  void SetState(State state);
  // The frame shown at that many seconds into a run, and the seconds at which a frame begins.
  int FrameAt(double seconds) const;
  double StartOf(int frame) const;
  void Show(int frame);
  // The break points' frames and holds in the order of their frames.
  std::vector<std::pair<int, double>> Holds() const;

  int id_;
  KyString name_;
  int repeatCount_ = 1;
  int frameCount_ = 1;
  float fps_ = 60;
  bool active_ = true;
  int curFrame_ = 0;
  KyString savePath_;

  State state_ = State::kStopped;
  double clock_ = 0;  // seconds into the current run
  std::int64_t runsDone_ = 0;
  KyAniStage* stage_ = nullptr;

  KyOwnedList<KyAniObjTimeLine> timeLines_{*this, [this] { Changed(); }};
  KyOwnedList<KyAniBreakPoint> breakPoints_{*this, [this] { Changed(); }};
};

}  // namespace KyC
