#pragma once

#include "engine/globe/globe_scene.h"
#include "engine/globe/window.h"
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
  explicit KyGlobe3DWindow(const Platform::WindowHandle& handle) : Ky3DWindow(handle), scene_(handle) {}

  KyGlobe3DScene* GetGlobe3DScene() { return &scene_; }

  // The view starts with the whole earth in it.
  void AddViewport(double left, double top, double width, double height, KyViewport::DimensionType type);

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
  void OnMouseLeave() { scene_.GetHudControlList()->OnMouseLeave(*scene_.GetRenderArgs()); }
  void OnKeyDown(unsigned virtualKey, unsigned repeatCount, unsigned modifiers);
  void OnKeyUp(unsigned virtualKey, unsigned repeatCount, unsigned modifiers);

 protected:
  Ky3DScene& GetScene() override { return scene_; }

 private:
  void BeginDrag(KyRoaming::Drag drag, const KyPoint2i& pixel);
  void Point(const KyPoint2i& pixel);

  KyGlobe3DScene scene_;
  KyRoaming roaming_{*scene_.GetSphereCamera()};
};

}  // namespace KyC
