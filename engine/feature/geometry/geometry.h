#pragma once

#include <functional>

#include "engine/common/camera_state.h"
#include "engine/common/geo_bbox.h"
#include "engine/feature/label.h"
#include "engine/feature/styles/extrude_style.h"

namespace KyC {

// The shape of a feature, with all that says how it looks.
// Its fields are its settings. Places, and geometries inside it, are not among them: files have their own
// words for those.
class KyGeometry : public KyCounted {
 public:
  using Family = KyGeometry;
  enum class Type {
    kPoint = 300,
    kMarker = 301,
    kPolyline = 302,
    kPolygon = 303,
    kMulti = 304,
    kModel = 305,
    kGroundOverlay = 306,
    kPit = 307,
    kDynamicPoint = 400,
    kDynamicMarker = 401,
    kDynamicRoute = 403,
    kWater = 405,
    kFXParticle = 406,
    kFXSpark = 407,
    kFountain = 408,
  };
  using PlaceVisitor = std::function<void(const KyPoint3d&)>;
  using PlaceMapping = std::function<KyPoint3d(const KyPoint3d&)>;

  // Null for a number that is no kind's.
  static KyRef<KyGeometry> Create(Type type);

  virtual Type GetType() const = 0;
  virtual KyRef<KyGeometry> Clone() const = 0;
  virtual void Save(KyStream& stream) const = 0;
  virtual void Load(const KyStream& stream) = 0;

  // Every place that defines the shape, as it was given.
  virtual void VisitPlaces(const PlaceVisitor& visit) const = 0;
  virtual void MapPlaces(const PlaceMapping& map) = 0;

  // Unique in the process. A copy has one of its own.
  std::int64_t GetID() const { return id_.value; }

  virtual KyGeoBBox GetGeoBBox() const;
  KyRect2d GetGeoBounds() const { return GetGeoBBox().GetGeoBounds(); }

  // By degrees of longitude and latitude, and metres.
  void Move(double dx, double dy, double dz);
  void MoveXY(double dx, double dy) { Move(dx, dy, 0); }
  void MoveZ(double dz) { Move(0, 0, dz); }
  // Along and about the east, north and up axes through the geometry's centre.
  virtual void Scale(double x, double y, double z);
  virtual void Rotate(double x, double y, double z);

  // Its motion, if its kind has one. The layer that draws it lets the time pass.
  void Play() { Change(playing_, true); }
  void Stop() { Change(playing_, false); }
  void RePlay();
  double GetPlayTime() const { return playTime_; }
  // Puts its motion that many seconds in, as an animation does.
  void SetPlayTime(double seconds);
  // Whether its places change as time passes.
  virtual bool IsUnderWay() const { return false; }
  // Answers whether it took a step, which it does at most once in each timer interval.
  virtual bool AdvancePlayTime(double seconds);

  std::int64_t GetCustomID() const { return customID_; }
  void SetCustomID(std::int64_t value) { Change(customID_, value); }
  std::int64_t GetStyleID() const { return styleID_; }
  void SetStyleID(std::int64_t value) { Change(styleID_, value); }
  int GetTimerInterval() const { return timerInterval_; }
  void SetTimerInterval(int value) { Change(timerInterval_, value); }
  int GetRepeatCount() const { return repeatCount_; }
  void SetRepeatCount(int value) { Change(repeatCount_, value); }
  AltitudeMode GetAltitudeMode() const { return altitudeMode_; }
  void SetAltitudeMode(AltitudeMode value) { Change(altitudeMode_, value); }
  bool IsPlaying() const { return playing_; }
  KyStyle* GetStyle() const { return Lend(style_); }
  void SetStyleCopy(const KyStyle* part) { ReplaceByCopy(style_, part); }
  void SetStyleDirectly(KyOwner<KyStyle> part) { Replace(style_, std::move(part)); }
  KyStyle* GetHighlightStyle() const { return Lend(highlightStyle_); }
  void SetHighlightStyleCopy(const KyStyle* part) { ReplaceByCopy(highlightStyle_, part); }
  KyExtrudeStyle* GetExtrudeStyle() const { return Lend(extrudeStyle_); }
  void SetExtrudeStyleCopy(const KyExtrudeStyle* part) { ReplaceByCopy(extrudeStyle_, part); }
  KyLabel* GetLabel() const { return Lend(label_); }
  void SetLabelCopy(const KyLabel* part) { ReplaceByCopy(label_, part); }
  KyCameraState* GetCameraState() const { return Lend(cameraState_); }
  void SetCameraStateCopy(const KyCameraState* part) { ReplaceByCopy(cameraState_, part); }

  static void Fields(auto&& visit) {
    visit("customID", &KyGeometry::customID_);
    visit("styleID", &KyGeometry::styleID_);
    visit("timerInterval", &KyGeometry::timerInterval_);
    visit("repeatCount", &KyGeometry::repeatCount_);
    visit("altitudeMode", &KyGeometry::altitudeMode_);
    visit("playing", &KyGeometry::playing_);
    visit("style", &KyGeometry::style_);
    visit("highlightStyle", &KyGeometry::highlightStyle_);
    visit("extrudeStyle", &KyGeometry::extrudeStyle_);
    visit("label", &KyGeometry::label_);
    visit("cameraState", &KyGeometry::cameraState_);
  }

 private:
  std::int64_t customID_ = 0;
  std::int64_t styleID_ = 0;
  int timerInterval_ = 0;  // milliseconds from step to step of its motion
  int repeatCount_ = 0;    // of its motion; 0 or less: for ever
  AltitudeMode altitudeMode_ = AltitudeMode::kOnGround;
  bool playing_ = false;
  KyPart<KyStyle> style_;
  KyPart<KyStyle> highlightStyle_;
  KyPart<KyExtrudeStyle> extrudeStyle_;
  KyPart<KyLabel> label_;
  KyPart<KyCameraState> cameraState_;  // the view that a flight to it ends in
  double playTime_ = 0;
  double sinceStep_ = 0;

  struct Identity {
    Identity();
    Identity(const Identity&) : Identity() {}
    Identity& operator=(const Identity&) { return *this; }
    ~Identity() = default;
    std::int64_t value;
  } id_;
};

}  // namespace KyC
