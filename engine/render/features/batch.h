#pragma once

#include <limits>
#include <memory>
#include <vector>

#include "engine/render/features/pass.h"
#include "engine/render/features/pick_shapes.h"
#include "engine/render/render_args.h"

namespace KyC {

// Everything of one sort in a batch, such as all its lines, in as few draw calls as can be.
class KyDrawable {
 public:
  virtual ~KyDrawable() = default;

  // Once, when all has been added: moves it to the GPU and frees the rest.
  virtual void Upload(KyGlContext& context) = 0;
  // For each pass of each frame. `opacity` is the layer's.
  virtual void Draw(KyPass pass, KyRenderArgs& args, float opacity) = 0;
  // Whether it looks different as time passes, and so keeps the scene drawing.
  virtual bool IsAnimated() const { return false; }
};

// The drawing of a number of neighbouring features. It is never changed, only built anew.
class KyBatch {
 public:
  // This batch's drawable of that class, made when first asked for.
  template <class Drawable>
  Drawable& Get() {
    for (const std::unique_ptr<KyDrawable>& drawable : drawables_) {
      KyDrawable& each = *drawable;
      if (typeid(each) == typeid(Drawable)) return static_cast<Drawable&>(each);
    }
    return static_cast<Drawable&>(*drawables_.emplace_back(std::make_unique<Drawable>()));
  }

  // Whatever is added to a drawable must be covered, or it may be culled while in view.
  void Cover(const KyVec3d& world, double radius = 0) {
    least_ = glm::min(least_, world - radius);
    greatest_ = glm::max(greatest_, world + radius);
  }

  // What the pointer meets of what is drawn. It stays when the drawables are uploaded.
  KyPickShapes& GetPickShapes() { return pickShapes_; }
  const KyPickShapes& GetPickShapes() const { return pickShapes_; }

  void Pick(const KyPickQuery& query, std::optional<KyPickHit>& best) const;

  void Upload(KyGlContext& context);
  // False until it is uploaded, and again after the context was lost.
  bool IsValid() const { return static_cast<bool>(context_); }

  bool IsSeenIn(const KyView& view) const;
  bool IsAnimated() const;
  void Draw(KyPass pass, KyRenderArgs& args, float opacity);

 private:
  std::vector<std::unique_ptr<KyDrawable>> drawables_;
  KyPickShapes pickShapes_;
  KyVec3d least_{std::numeric_limits<double>::max()};
  KyVec3d greatest_{std::numeric_limits<double>::lowest()};
  KyHandle<KyGlContext> context_;
};

}  // namespace KyC
