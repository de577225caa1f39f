#pragma once

#include "engine/globe/feature_hover.h"
#include "engine/globe/globe_scene.h"
#include "engine/globe/window.h"
#include "engine/globe/window_tool.h"
#include "engine/render/camera/roaming.h"

namespace KyC {

// The bits of the flag word that comes with a mouse button.
enum KyMouseFlag : unsigned {
  kMouseLeft = 1,
  kMouseRight = 2,
  kMouseShift = 4,
  kMouseControl = 8,
  kMouseMiddle = 16,
};

// A window on a globe. Input goes to the controls first, and else moves the camera.
class KyGlobe3DWindow : public Ky3DWindow {
 public:
  explicit KyGlobe3DWindow(const Platform::WindowHandle& handle);
  KyGlobe3DWindow(const KyGlobe3DWindow&) = delete;
  KyGlobe3DWindow& operator=(const KyGlobe3DWindow&) = delete;
  ~KyGlobe3DWindow() override;

  KyGlobe3DScene* GetGlobe3DScene() { return &scene_; }

  // The view starts with the whole earth in it.
  void AddViewport(double left, double top, double width, double height, KyViewport::DimensionType type);

  // What the left button does: 0 roams only, 1 selects, 2 moves the selection; 3 to 5 measure a distance, an
  // area or a height; 6 to 8 track a polyline, a polygon or a rectangle; 9 to 11 draw a marker, a polyline or
  // a polygon. Other numbers roam only.
  int GetAction() const { return action_; }
  void SetAction(int action);

  // Moves whatever moves by the clock.
  void Update();

  void OnLButtonDown(unsigned flags, const KyPoint2i& pixel);
  void OnLButtonUp(unsigned flags, const KyPoint2i& pixel);
  void OnRButtonDown(unsigned /*flags*/, const KyPoint2i& pixel) { BeginDrag(KyRoaming::Drag::kTurn, pixel); }
  void OnRButtonUp(unsigned flags, const KyPoint2i& pixel) { OnLButtonUp(flags, pixel); }
  void OnMButtonDown(unsigned flags, const KyPoint2i& pixel) { OnRButtonDown(flags, pixel); }
  void OnMButtonUp(unsigned flags, const KyPoint2i& pixel) { OnLButtonUp(flags, pixel); }
  // Comes in place of the second press, for any button; `flags` tells which.
  void OnLButtonDblClk(unsigned flags, const KyPoint2i& pixel);
  void OnMouseMove(unsigned flags, const KyPoint2i& pixel);
  void OnMouseWheel(unsigned flags, std::int16_t delta, const KyPoint2i& pixel);
  void OnMouseLeave();
  void OnKeyDown(unsigned virtualKey, unsigned repeatCount, unsigned modifiers);
  void OnKeyUp(unsigned virtualKey, unsigned repeatCount, unsigned modifiers);

 protected:
  Ky3DScene& GetScene() override { return scene_; }

 private:
  std::unique_ptr<KyWindowTool> MakeTool(int action);
  void BeginDrag(KyRoaming::Drag drag, const KyPoint2i& pixel);
  // Lets the controls follow the pointer, and shows the cursor for what is under it.
  void Point(const KyPoint2i& pixel);
  bool IsOnControl(const KyPoint2i& pixel);
  void ShowCursor(bool onControl);

  KyGlobe3DScene scene_;
  KyRoaming roaming_{*scene_.GetSphereCamera()};
  int action_ = 1;
  std::unique_ptr<KyWindowTool> tool_;
  std::optional<KyPoint2i> pressedAt_;  // of a left press that is still a click
  bool toolDrags_ = false;
  KyFeatureHover hover_{*this};
};

}  // namespace KyC
