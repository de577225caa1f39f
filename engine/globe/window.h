#pragma once

#include "engine/common/callback.h"
#include "engine/common/counted.h"
#include "engine/globe/scene.h"

namespace KyC {

class KyWorkSpace;

// The cursors that the engine asks its host for.
enum class KyCursorType { kArrow = 1, kOpenHand = 2, kClosedHand = 3, kTurn = 4, kPointingHand = 12 };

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
  void SetFeatureMouseOverEnable(bool enable) { featureMouseOver_ = enable; }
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
  KySphereCamera& GetCamera() { return GetScene().GetRenderArgs()->GetCamera(); }
  const Buttons& GetButtons() const { return buttons_; }
  void AddViewport(const KyRect2d& rect, KyViewport::DimensionType type);
  void LoadCursor(KyCursorType type) const { loadCursor_(static_cast<int>(type)); }

 private:
  Platform::WindowHandle handle_;
  bool hasDevice_ = false;
  std::vector<std::unique_ptr<KyViewport>> viewports_;
  Buttons buttons_;
  bool mouseRoaming_ = true;
  bool featureMouseOver_ = false;
  KyCallback<int> loadCursor_;
};

}  // namespace KyC
