#pragma once

#include <set>

#include "engine/render/camera/sphere_camera.h"

namespace KyC {

// Turns drags, the wheel and the arrow keys into moves of a camera.
class KyRoaming {
 public:
  enum class Drag { kNone, kPan, kTurn };

  explicit KyRoaming(KySphereCamera& camera) : camera_(camera) {}

  Drag GetDrag() const { return drag_; }
  void BeginDrag(Drag drag, const KyPoint2i& pixel);
  void DragTo(const KyPoint2i& pixel);
  void EndDrag() { drag_ = Drag::kNone; }

  // 120 is one notch, and zooms in.
  void TurnWheel(int delta, const KyPoint2i& pixel);
  void SetKeyDown(Platform::Key key, bool down);

 private:
  void Pan(const KyVec2d& pixel);
  void Turn(const KyVec2d& pixels);

  KySphereCamera& camera_;
  Drag drag_ = Drag::kNone;
  KyVec2d lastPixel_{0};
  std::optional<KyVec3d> grabbed_;
  std::set<Platform::Key> keysDown_;
};

}  // namespace KyC
