#pragma once

#include <memory>

#include "engine/common/ky_string.h"
#include "engine/common/tracked.h"
#include "engine/render/terrain/height_grid.h"

namespace KyC {

// Heights of the ground over part of the earth, from a grid file.
class KyTerrain : public KyTracked {
 public:
  // Null, with the reason reported, for a file that holds no grid of heights.
  static std::unique_ptr<KyTerrain> Open(const KyString& path);

  KyTerrain(const KyString& name, KyHeightGrid grid);

  std::unique_ptr<KyTerrain> Clone() const;

  // Nothing where it has no height, or while it is hidden.
  std::optional<double> HeightAt(double longitude, double latitude) const;

  // Unique in the process.
  int GetID() const { return id_; }
  const KyString& GetName() const { return name_; }
  void SetName(const KyString& name) { name_ = name; }
  const KyString& GetCaption() const { return caption_; }
  void SetCaption(const KyString& caption) { caption_ = caption; }
  bool IsVisible() const { return visible_; }
  void SetVisible(bool visible) { Change(visible_, visible); }
  // A grid has one level only.
  int GetBeginLevel() const { return 0; }
  int GetEndLevel() const { return 0; }
  KyRect2d GetBounds() const { return grid_.GetBounds(); }

 private:
  int id_;
  KyString name_;
  KyString caption_;
  bool visible_ = true;
  KyHeightGrid grid_;
};

}  // namespace KyC
