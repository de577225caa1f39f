/*
 * Gives drawable things a name and a visibility flag. Callers use Render(), which passes on to the
 * subclass's Draw() only while the flag is set; the default Draw() does nothing.
 */
#pragma once

#include "engine/common/counted.h"
#include "engine/common/ky_string.h"

namespace KyC {

class KyRenderArgs;

// Something that a scene draws.
class KyRenderer : public KyCounted {
 public:
  const KyString& GetName() const { return name_; }
  void SetName(const KyString& name) { name_ = name; }
  bool IsVisible() const { return visible_; }
  void SetVisible(bool visible) { Change(visible_, visible); }

  void Render(KyRenderArgs& args) {
    if (visible_) Draw(args);
  }

 protected:
  virtual void Draw(KyRenderArgs& /*args*/) {}

 private:
  KyString name_;
  bool visible_ = true;
};

}  // namespace KyC
