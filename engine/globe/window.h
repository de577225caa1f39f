#pragma once

#include "engine/common/callback.h"
#include "engine/common/counted.h"
#include "engine/globe/scene.h"

namespace KyC {

class KyWorkSpace;

// The cursors that the engine asks its host for.
enum class KyCursorType {
  kArrow = 1,
  kOpenHand = 2,
  kClosedHand = 3,
  kTurn = 4,
  kMove = 5,
  kMeasure = 6,
  kTrack = 9,
  kRectangle = 11,
  kPointingHand = 12,
  kDraw = 14,
};

// A scene in a platform window.
class Ky3DWindow : public KyCounted {
 public:
  // From here on the workspace owns this window.
  void AttachWorkSpace(KyWorkSpace& workSpace);

  KyViewport* GetViewport(int index) const;

  // Whether there is anything to show the scene on.
  bool IsActive() const { return !handle_->GetSize().IsEmpty(); }
  void Render();
  void Refresh();

  bool IsMouseRoaming() const { return mouseRoaming_; }
  void SetMouseRoaming(bool roaming) { mouseRoaming_ = roaming; }

  // Whether the pointer's moves over features are told, over markers, icons and labels too, and light them.
  bool GetFeatureMouseOverEnable() const { return mouseOver_.features; }
  virtual void SetFeatureMouseOverEnable(bool enable) { mouseOver_.features = enable; }
  bool Get2DObjectMouseOverEnable() const { return mouseOver_.symbols; }
  virtual void Set2DObjectMouseOverEnable(bool enable) { mouseOver_.symbols = enable; }
  bool GetFeatureMouseOverHighlight() const { return mouseOver_.highlight; }
  virtual void SetFeatureMouseOverHighlight(bool enable) { mouseOver_.highlight = enable; }

  // The feature that was selected last, if it still is.
  KyFeature* GetSelectedObject();

  // The feature, the pixel, and where the pointer meets the feature.
  using FeatureEvent = KyCallback<KyFeature*, KyPoint2i, KyVec3d>;
  enum class FeatureEventType { kClick, kHover, kInto, kOut, kOver };
  void SetFeatureSelectedFunc(KyCallback<KyFeature*>::Function function, std::int64_t user) {
    selected_.Set(function, user);
  }
  void SetFeatureMouseClickFunc(FeatureEvent::Function function, std::int64_t user) {
    featureEvents_[0].Set(function, user);
  }
  void SetFeatureMouseHoverFunc(FeatureEvent::Function function, std::int64_t user) {
    featureEvents_[1].Set(function, user);
  }
  void SetFeatureMouseIntoFunc(FeatureEvent::Function function, std::int64_t user) {
    featureEvents_[2].Set(function, user);
  }
  void SetFeatureMouseOutFunc(FeatureEvent::Function function, std::int64_t user) {
    featureEvents_[3].Set(function, user);
  }
  void SetFeatureMouseOverFunc(FeatureEvent::Function function, std::int64_t user) {
    featureEvents_[4].Set(function, user);
  }
  // A feature that the person drew.
  void SetDrawAddFeatureFunc(KyCallback<KyFeature*>::Function function, std::int64_t user) {
    drawAdd_.Set(function, user);
  }
  void AnnounceSelected(KyFeature& feature) const { selected_(&feature); }
  void AnnounceFeature(FeatureEventType type, KyFeature& feature, const KyPoint2i& pixel,
                       const KyVec3d& world) const {
    featureEvents_[static_cast<int>(type)](&feature, pixel, world);
  }
  void AnnounceDrawn(KyFeature& feature) const { drawAdd_(&feature); }
  KySphereCamera::ClickBlock GetClickBlockCameraType() { return GetCamera().GetClickBlock(); }
  void SetClickBlockCameraType(KySphereCamera::ClickBlock type) { GetCamera().SetClickBlock(type); }

  // The host tells which buttons are held before each mouse move.
  void SetLButtonDown(bool down) { buttons_.left = down; }
  void SetRButtonDown(bool down) { buttons_.right = down; }
  void SetMButtonDown(bool down) { buttons_.middle = down; }

  void SetLoadCursorFunc(KyCallback<int>::Function function, std::int64_t user) {
    loadCursor_.Set(function, user);
  }

 protected:
  struct Buttons {
    bool left = false;
    bool right = false;
    bool middle = false;
  };

  explicit Ky3DWindow(Platform::WindowHandle handle) : handle_(std::move(handle)) {}

  virtual Ky3DScene& GetScene() = 0;
  struct MouseOver {
    bool features = false;
    bool symbols = true;
    bool highlight = false;
  };
  KySphereCamera& GetCamera() { return GetScene().GetRenderArgs()->GetCamera(); }
  const Buttons& GetButtons() const { return buttons_; }
  void AddViewport(const KyRect2d& rect, KyViewport::DimensionType type);
  void LoadCursor(KyCursorType type) const { loadCursor_(static_cast<int>(type)); }
  double Now() const { return handle_->Now(); }

 private:
  Platform::WindowHandle handle_;
  bool hasDevice_ = false;
  std::vector<std::unique_ptr<KyViewport>> viewports_;
  Buttons buttons_;
  bool mouseRoaming_ = true;
  MouseOver mouseOver_;
  KyCallback<int> loadCursor_;
  KyCallback<KyFeature*> selected_;
  std::array<FeatureEvent, 5> featureEvents_;
  KyCallback<KyFeature*> drawAdd_;
};

}  // namespace KyC
